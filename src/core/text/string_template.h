#pragma once

#include "core/config/table.h"

namespace core {

/// Every visible text, in the player's language, by a key that begins with '@'.
struct StringTemplate : Table<StringTemplate> {
    std::string text;

    /// The text with "{0}", "{1}" ... filled in. A missing key is logged as an error and shows as itself.
    template <class... Args>
    static std::string Text(std::string_view key, const Args&... args) {
        const StringTemplate* row = Tem(key);
        if (row == nullptr) Log::Error("There is no text \"{}\"", key);
        return Format(row != nullptr ? std::string_view(row->text) : key, args...);
    }

    void Read(Cells& cells) override { cells(text); }
};

/// The texts of a reminder that the phone shows.
struct MessageTemplate : Table<MessageTemplate> {
    const StringTemplate* text = nullptr;
    std::vector<const StringTemplate*> textList;

    void Read(Cells& cells) override { cells(References{text, textList}); }
};

}  // namespace core
