#pragma once

#include <string_view>

namespace engine {

/// Takes the first character off a text that is not empty. A malformed byte gives U+FFFD.
char32_t TakeCharacter(std::string_view& text);
/// The bytes that the first `count` characters take.
size_t BytesOfCharacters(std::string_view text, int count);
int CountCharacters(std::string_view text);

}  // namespace engine
