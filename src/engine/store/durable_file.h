#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace engine {

/// Replaces a file so that, whenever the program is killed or the power fails, it holds either what it held before or
/// all of `content`. Makes the folder when it is missing. Raises an error that names the file.
/// `halfWritten`, when given, is called once the first half of `content` is in the draft and before the rest, so that a
/// test can end the program where a kill would tear the write.
void WriteFileDurably(const std::filesystem::path& file, std::string_view content,
                      const std::function<void()>& halfWritten = {});

}  // namespace engine
