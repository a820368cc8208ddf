#pragma once

#include <string>
#include <vector>

namespace tessaroon {

class Context;

/// Writes each model's portrait as NAME.png into the folder, and all of them on sheet.png. Given
/// names, it takes only those and shows each from several sides on views.png. Needs a Window.
void writeGallery(Context& context, const std::string& folder, std::vector<std::string> names = {});

/// Writes a contact sheet of picture files, each shrunk to about 240 pixels high and labelled with
/// its file's name, in the given number of columns.
void writeSheet(const std::string& path, const std::vector<std::string>& pictures, int columns);

}  // namespace tessaroon
