// The bridge's remote parameters: the country, then the file, and the typed lookups into it.
#include <nlohmann/json.hpp>

#include "app/bridge/vexa_application.h"
#include "app/services/build_settings.h"
#include "engine/engine.h"
#include "engine/net/web_transfer.h"

namespace app {
namespace {

/// It becomes part of an address, so nothing but two letters will do.
std::string ReadCountryCode(std::string_view answer) {
    try {
        const Json document = ParseJson(answer, "the country service");
        const Json& member = MemberOf(document, "countryCode");
        // Lower case comes first, so "US" passes as "us", while "usa", "u1" and a number all give
        // the empty code.
        const std::string code = member.is_string() ? ToLower(member.get<std::string>()) : "";
        const auto isLetter = [](char letter) { return letter >= 'a' && letter <= 'z'; };
        return code.size() == 2 && std::ranges::all_of(code, isLetter) ? code : "";
    } catch (const Error&) {
        return "";
    }
}

const Json& Parameter(const std::shared_ptr<const Json>& document, std::string_view key) {
    // Static because MemberOf returns a reference, which must not point into a temporary that is
    // gone after the return.
    static const Json kNoDocument;
    return MemberOf(document ? *document : kNoDocument, key);
}

}  // namespace

void VexaApplication::LaunchRemoteParamsServices() {
    // Adverts stay allowed until a file says otherwise.
    CanAdsByRemote = true;
    mRemoteParamsCountryCode.clear();
    Start(FetchCountryCode());
}

void VexaApplication::RequestRemoteParams() {
    if (!BuildSettings::Get().configUrl.empty()) Start(FetchRemoteParams());
}

Routine VexaApplication::FetchCountryCode() {
    if (!BuildSettings::Get().countryUrl.empty()) {
        WebTransfer transfer({.url = BuildSettings::Get().countryUrl});
        co_await transfer.Finished();
        if (transfer.Response().Ok()) mRemoteParamsCountryCode = ReadCountryCode(transfer.Response().body);
    }
    // Runs whether the country was found, the lookup failed or no address is set; without a
    // country the general file is asked for.
    RequestRemoteParams();
}

Routine VexaApplication::FetchRemoteParams() {
    const BuildSettings& settings = BuildSettings::Get();
    // Only the first try asks for the country's own file: there may be none.
    const std::string country = std::exchange(mRemoteParamsCountryCode, "");
    // Package "a.b" with country "us" asks for "a.b.us.config", and without a country for
    // "a.b.config".
    const std::string fileName = settings.packageName + (country.empty() ? "" : "." + country) + ".config";
    // The time in the query keeps caches from answering.
    WebTransfer transfer({.url = fmt::format("{}{}RemoteConfiguration/{}?{}", settings.configUrl,
                                             settings.configUrl.ends_with('/') ? "" : "/", fileName,
                                             EscapeUrl(engine::ToString(WallClock::Now())))});
    co_await transfer.Finished();
    if (transfer.Response().Ok())
        ReadRemoteParams(transfer.Response().body);
    else
        RetryRemoteParams(fileName);
}

void VexaApplication::RetryRemoteParams(std::string_view fileName) {
    // A reference, so that the doubling below is kept in the member for the next failure.
    int& delay = mNextRequestRemoteParamsTime;
    Log::Warning("'{0}' Torvik云参数获取失败 {1}s 后重新获取", fileName, delay);
    After("RequestRemoteParams", static_cast<float>(delay), [this] { RequestRemoteParams(); });
    // Doubled after the timer was set: a wait of 5 seconds is followed by 10, then 20. The
    // saturating sum stops at the largest int instead of overflowing.
    delay = SaturatingAdd(delay, delay);
    onGetRemoteParamsFailed();
}

// Replaces the document that the typed lookups read, then applies the two switches handled here,
// "ads" and "game_run".
void VexaApplication::ReadRemoteParams(std::string_view answer) {
    Log::Info("Torvik云参数获取成功");
    try {
        mRemoteJsonData = std::make_shared<const Json>(ParseJson(answer, "the remote parameter file"));
        // Valid JSON can still be a list or a bare number, which has no named parameters; it takes
        // the same path as a parse error.
        if (!mRemoteJsonData->is_object()) throw Error("the remote parameter file is not an object");
    } catch (const Error& error) {
        Log::Error("Torvik云参数 json解析错误:{}", error.what());
        // Drops the document, so the lookups fall back to their defaults. Unlike a failed
        // transfer, this sets no timer for another try.
        mRemoteJsonData.reset();
        onGetRemoteParamsError();
        return;
    }
    // Set before the event, so that its listeners already find the new value.
    CanAdsByRemote = GetRemoteBool("ads", true);
    onGetRemoteParamsCompleted();
    // A missing entry or one of another kind counts as true, so the game quits just for a plain
    // false.
    if (!GetRemoteBool("game_run", true)) {
        Engine::Get().RequestQuit();
        Log::Info("####################################################");
    }
}

// The kind has to match: the text "true" or the number 1 gives the default. The lookup also works
// before a file has arrived.
bool VexaApplication::GetRemoteBool(std::string_view key, bool defaultValue) const {
    const Json& value = Parameter(mRemoteJsonData, key);
    return value.is_boolean() ? value.get<bool>() : defaultValue;
}

int VexaApplication::GetRemoteInt(std::string_view key, int defaultValue) const {
    return AsInt(Parameter(mRemoteJsonData, key)).value_or(defaultValue);
}

float VexaApplication::GetRemoteFloat(std::string_view key, float defaultValue) const {
    const Json& value = Parameter(mRemoteJsonData, key);
    return value.is_number_float() ? value.get<float>() : defaultValue;
}

// Returns a copy, so the text stays valid when a later file replaces the document.
std::string VexaApplication::GetRemoteString(std::string_view key, std::string_view defaultValue) const {
    const Json& value = Parameter(mRemoteJsonData, key);
    return value.is_string() ? value.get<std::string>() : std::string(defaultValue);
}

}  // namespace app
