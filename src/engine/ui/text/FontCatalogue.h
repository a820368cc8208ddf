#pragma once

#include <memory>
#include <string>

namespace tessaroon {

/// The bold typefaces that text may be set in, the preferred families first. It holds the font
/// library open while it lasts.
class FontCatalogue {
public:
    /// Throws a std::runtime_error if no typeface can be used.
    explicit FontCatalogue(bool chineseForms);
    FontCatalogue(const FontCatalogue&) = delete;
    FontCatalogue& operator=(const FontCatalogue&) = delete;
    ~FontCatalogue();

    struct Entry {
        std::string file;
        int index = 0;  ///< Of the face within the file.
    };

    int count() const;
    Entry operator[](int index) const;

    /// Whether the typeface draws the character, known without opening its file.
    bool has(int index, char32_t character) const;

private:
    struct Listed;

    std::unique_ptr<Listed> listed;
};

}  // namespace tessaroon
