#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

/// Replaces a file so that, whenever the program is killed or the power fails, it holds either what it held before or
/// all of `content`. Makes the folder when it is missing. Raises an error that names the file.
void WriteFileDurably(const std::filesystem::path& file, std::string_view content);

}  // namespace engine
