/*
 * Decodes UTF-8 by shortening a view from the front. Both counting functions call the decoder
 * repeatedly, so they agree with it on what one character is, malformed bytes included.
 */
#include "engine/ui/text/utf8.h"

#include <bit>

namespace engine {

char32_t TakeCharacter(std::string_view& text) {
    constexpr char32_t kReplacement = 0xfffd;
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the sequence length: 0 is ASCII, 1 a stray continuation byte.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    char32_t character = lead & (0x7fU >> length);
    for (int i = 1; i < length; ++i) {
        // The unexpected byte is not consumed, so the next call decodes it afresh.
        if (text.empty() || std::countl_one(static_cast<unsigned char>(text.front())) != 1) return kReplacement;
        character = character << 6U | (static_cast<unsigned char>(text.front()) & 0x3fU);
        text.remove_prefix(1);
    }
    return character;
}

size_t BytesOfCharacters(std::string_view text, int count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) TakeCharacter(rest);
    return text.size() - rest.size();
}

int CountCharacters(std::string_view text) {
    int count = 0;
    for (; !text.empty(); ++count) TakeCharacter(text);
    return count;
}

}  // namespace engine
