#include <gmock/gmock.h>

#include <filesystem>
#include <regex>
#include <set>

#include "ContentCheck.h"
#include "Options.h"
#include "base/Content.h"
#include "core/OutdoorScenes.h"

namespace tessaroon {
namespace {

const std::string contentFolder = Options{}.game.contentFolder;

/// The scenes that the files under a folder ask for by name: `Load("One")`, `LoadScene(One)`, ...
void gatherSceneNames(const std::filesystem::path& folder, std::set<std::string>& names) {
    const std::regex request(
        R"re((?:[Ll]oad\w*|open)\("([A-Z]\w*)"\)|(?:LoadScene\(|sceneName: )([A-Z]\w*))re");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        const std::string text = readFile(entry.path());
        for (std::sregex_iterator match(text.begin(), text.end(), request), end; match != end;
             ++match)
            names.insert(match->str(1) + match->str(2));
    }
}

TEST(Coverage, EveryComponentWithBehaviourHasAPlace) {
    // The boot makes the object of ZirvanStats in code; the others do nothing.
    EXPECT_THAT(unplacedComponents(contentFolder),
                testing::IsSubsetOf({"AudioBattle", "Move", "Moves", "ZirvanStats"}));
}

TEST(Coverage, EverySceneThatTheGameCanLoadExists) {
    std::set<std::string> names;
    for (const char* folder : {"../src/game", "scenes", "prefabs"})
        gatherSceneNames(std::filesystem::path(contentFolder) / folder, names);
    ASSERT_THAT(names, testing::IsSupersetOf({"RealWorld", "Brikvale"})) << "the search is blind";
    for (int number = 1; outdoorScene(number); ++number) names.emplace(outdoorScene(number)->name);
    // Only the command line leads to these.
    names.insert({"Showcase", "Intro", "Prototype"});

    EXPECT_THAT(Content(contentFolder).names("scenes"), testing::IsSupersetOf(names));
}

}  // namespace
}  // namespace tessaroon
