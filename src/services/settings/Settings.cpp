/*
 * Turns the settings file into a Settings and back, both by way of one table. The table binds each
 * name to a field, to the form its value must have and to its explanation; reading looks up each
 * line of the YAML document there, and writing walks it in order. Loading makes a new password and
 * salt if there is no file, and otherwise reads strictly, ending at the first line that breaks a
 * rule. It writes nothing to disk: the stored flag tells whether there was a file.
 */
#include "settings/Settings.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <set>
#include <variant>
#include <vector>

#include "net/Http.h"
#include "stores/Cipher.h"
#include "system/SaveFolder.h"

namespace tessaroon {

namespace {

// Counted before they become hexadecimal digits: the password is 64 characters long and the salt
// 32.
constexpr std::size_t passwordBytes = 32;
constexpr std::size_t saltBytes = 16;

/// What a setting may hold.
struct Form {
    const char* expected;
    bool (*accepts)(const YAML::Node& value);
};

// The size is compared first, so the search behind the prefix covers exactly the 18 digits: with
// "vz", the whole text has 20 characters.
bool isIdentifier(std::string_view text, std::string_view prefix) {
    constexpr std::size_t digits = 18;
    return text.starts_with(prefix) && text.size() == prefix.size() + digits &&
           text.find_first_not_of("0123456789abcdef", prefix.size()) == std::string_view::npos;
}

// Tries yaml-cpp's own conversion and drops the result, so that a form can refuse a value and the
// complaint can name the setting.
template <class T>
bool reads(const YAML::Node& value) {
    T ignored{};
    return YAML::convert<T>::decode(value, ignored);
}

constexpr Form secret{"some text", [](const YAML::Node& value) { return !value.Scalar().empty(); }};
constexpr Form address{
    "empty or an address that begins with http:// or https://",
    [](const YAML::Node& value) { return value.Scalar().empty() || isWebAddress(value.Scalar()); }};
constexpr Form application{
    "\"app\" and 18 lower-case hexadecimal digits",
    [](const YAML::Node& value) { return isIdentifier(value.Scalar(), "app"); }};
constexpr Form zone{"\"vz\" and 18 lower-case hexadecimal digits",
                    [](const YAML::Node& value) { return isIdentifier(value.Scalar(), "vz"); }};
constexpr Form whole{"a whole number", reads<int>};
// The fallback of -1 stands for text that is no whole number, so one comparison refuses both that
// and negative numbers.
constexpr Form amount{"a whole number, 0 or more",
                      [](const YAML::Node& value) { return value.as<int>(-1) >= 0; }};
constexpr Form flag{"true or false", reads<bool>};

/// A line of the file.
struct Entry {
    std::string_view name;
    std::variant<std::string*, int*, bool*> value;
    Form form;
    std::string_view comment;  ///< Opens a paragraph.
};

// The entries point into the given settings, so they must not outlive them, and writing through an
// entry changes them. The order here is the order of the lines in a written file, and an entry
// without a comment joins the paragraph above it.
std::vector<Entry> entriesOf(Settings& settings) {
    AdvertSettings& adverts = settings.adverts;
    return {
        {"password", &settings.password, secret,
         "# These two unlock the save. Keep them with it: without them it cannot be read."},
        {"salt", &settings.salt, secret},
        {"probeAddress", &settings.probeAddress, address,
         "# A page that is fetched once to see whether a new player is online.\n"
         "# Left empty, the game counts as online and asks nobody."},
        {"remoteSettingsAddress", &settings.remoteSettingsAddress, address,
         "# Where the remote settings are fetched from: a JSON object such as {\"Vursion\": 1}.\n"
         "# Left empty, Vursion below is used. 0 sends a new player to the sandbox, not to class."},
        {"Vursion", &settings.vursion, whole},
        {"advertAppId", &adverts.appId, application,
         "# The game's identifiers with the advert network."},
        {"interstitialZone", &adverts.interstitialZone, zone},
        {"storyZone", &adverts.storyZone, zone},
        {"reviveZone", &adverts.reviveZone, zone},
        {"goldZone", &adverts.goldZone, zone},
        {"diamondZone", &adverts.diamondZone, zone},
        {"potionZone", &adverts.potionZone, zone},
        {"goldReward", &adverts.goldReward, amount, "# What an advert watched to the end pays."},
        {"diamondReward", &adverts.diamondReward, amount},
        {"potionReward", &adverts.potionReward, amount},
        {"failAdvertRequests", &adverts.failRequests, flag,
         "# With true, the advert network has no video to offer."},
        {"storePage", &settings.storePage, address,
         "# The store pages of this game and of the two games that the main menu links to.\n"
         "# Left empty, nothing is opened."},
        {"grxStorePage", &settings.grxStorePage, address},
        {"flsStorePage", &settings.flsStorePage, address},
    };
}

// For text this overload wins over the template below, and it takes a null value as empty text.
void assign(std::string* target, const YAML::Node& value) {
    *target = value.Scalar();
}

template <class T>
void assign(T* target, const YAML::Node& value) {
    *target = value.as<T>();
}

void read(const YAML::Node& document, Settings& settings) {
    if (!document.IsMap()) throw YAML::Exception(document.Mark(), "expected \"name: value\" lines");
    const std::vector<Entry> entries = entriesOf(settings);
    std::set<std::string> seen;
    for (const auto& line : document) {
        const std::string name = line.first.Scalar();
        // Complaints carry the position of the name, from which load makes the line number of its
        // message.
        const auto require = [&](bool holds, const std::string& complaint) {
            if (holds) return;
            throw YAML::Exception(line.first.Mark(), fmt::format("\"{}\" {}", name, complaint));
        };
        const auto entry = std::find_if(entries.begin(), entries.end(),
                                        [&](const Entry& known) { return known.name == name; });
        // Has to come before the form is looked at, since an unknown name leaves no entry to
        // follow.
        require(entry != entries.end(), "is not a setting");
        require(seen.insert(name).second, "is set twice");
        // A name with nothing after its colon has a null value, whose text is empty. It is let
        // through to the form, so an address may be left out this way but a password may not.
        require(
            (line.second.IsScalar() || line.second.IsNull()) && entry->form.accepts(line.second),
            fmt::format("must be {}", entry->form.expected));
        // The type behind the pointer picks the overload. The form has already accepted the value,
        // so the conversion succeeds.
        std::visit([&](auto* target) { assign(target, line.second); }, entry->value);
    }
    // Any other setting may be missing and keeps its default; these two have none, and the save
    // cannot be unlocked without them.
    if (!seen.contains("password") || !seen.contains("salt")) {
        throw YAML::Exception(document.Mark(), R"("password" and "salt" must both be set)");
    }
}

std::string written(const std::string* text) {
    return fmt::format("\"{}\"", *text);
}

// Numbers and flags are written without quotes, a flag as true or false, which its form accepts
// again.
std::string written(const auto* value) {
    return fmt::format("{}", *value);
}

}  // namespace

Settings Settings::load(const std::filesystem::path& file) {
    constexpr std::size_t largest = 1 << 20;
    Settings settings{.file = file};
    std::string text;
    try {
        const FileDescriptor opened = openToRead(file);
        // An empty descriptor counts as no file and leads to a new password. A FileProblem ends
        // the load instead, because a new password would not open a save that already exists.
        settings.stored = static_cast<bool>(opened);
        if (opened) text = readAll(opened, largest);
    } catch (const FileProblem& problem) {
        throw SaveError(fmt::format(
            "{}: the settings cannot be read: {}. No file has been changed. Put back the settings "
            "file that belongs with the save.",
            file.string(), problem.what()));
    }
    if (!settings.stored) {
        settings.password = randomHex(passwordBytes);
        settings.salt = randomHex(saltBytes);
        return settings;
    }
    try {
        read(YAML::Load(text), settings);
    } catch (const YAML::Exception& error) {
        // yaml-cpp counts lines from 0 and marks an unknown position with -1, so the first line
        // and an unknown one are both reported as 1.
        const int line = std::max(error.mark.line, 0) + 1;
        throw SaveError(fmt::format("{}:{}: {}", file.string(), line, error.msg));
    }
    return settings;
}

std::string Settings::toText() const {
    std::string text = "# The settings of Tessaroon, read at every start.\n";
    // The table needs fields it could write to, so this const method hands it a copy, which has to
    // live as long as the entries.
    Settings values = *this;
    for (const Entry& entry : entriesOf(values)) {
        if (!entry.comment.empty()) text += fmt::format("\n{}\n", entry.comment);
        text +=
            fmt::format("{}: {}\n", entry.name,
                        std::visit([](const auto* held) { return written(held); }, entry.value));
    }
    return text;
}

}  // namespace tessaroon
