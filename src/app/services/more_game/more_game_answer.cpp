/*
 * Checks and reads answers through helpers that raise an error naming the offending key, so
 * callers can read several fields in a row and handle failure once.
 */
#include "app/services/more_game/more_game_answer.h"

#include <nlohmann/json.hpp>

namespace app::more_game {

Json ParseAnswer(std::string_view body) {
    Json answer = ParseJson(body, "the answer");
    if (!AsInt(MemberOf(answer, "code"))) throw Error("the answer has no code");
    return answer;
}

bool Succeeded(const Json& answer) {
    return MemberOf(answer, "code") == 0 && !MemberOf(answer, "data").is_null();
}

std::string ReadText(const Json& object, std::string_view key) {
    const Json& value = MemberOf(object, key);
    if (!value.is_string()) throw Error("\"{}\" is no text", key);
    return value.get<std::string>();
}

int64_t ReadNumber(const Json& object, std::string_view key) {
    const Json& value = MemberOf(object, key);
    // Text and JSON numbers share one parser: "12" and 12 both give 12, while 1.5 is dumped as
    // "1.5" and refused.
    const auto number = TryParseInt64(value.is_string() ? value.get<std::string>() : value.dump());
    if (!number) throw Error("\"{}\" is no whole number", key);
    return *number;
}

}  // namespace app::more_game
