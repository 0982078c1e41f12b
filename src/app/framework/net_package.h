#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/app.h"
#include "engine/base/json.h"

namespace app {

/// A message to or from a server.
class INetPackage {
public:
    virtual ~INetPackage() = default;

    /// Null unless overridden.
    virtual Json ToJson() const;
    virtual void SerializeFromJson(const Json& /*json*/) {}
    /// Raises an error when the text is not JSON.
    virtual void SerializeFromJson(const std::string& text);
};

class SocketPackage : public INetPackage {};

/// A message whose values travel as text. A text that is no such value raises an error.
class StringConvertPackege : public INetPackage {
public:
    static std::string To_string(std::string_view text) { return std::string(text); }
    static double To_double(std::string_view text);
    static float To_float(std::string_view text) { return ParseFloat(text); }
    /// "true" or "false", in any case.
    static bool To_bool(std::string_view text);
    static uint8_t To_byte(std::string_view text);
    static int64_t To_long(std::string_view text);
    static int To_int(std::string_view text) { return ParseInt(text); }
};

class HttpPublicPackage : public StringConvertPackege {};

class HttpPackage : public StringConvertPackege {
public:
    /// The request's path.
    virtual std::string MessageAPI() const { return "Unknown"; }
};

class HttpRevPackage : public HttpPackage {};

class HttpSendPackage : public HttpPackage {
public:
    /// What receives the answer.
    virtual std::shared_ptr<HttpRevPackage> RelevantRevPackage() { return nullptr; }
};

}  // namespace app
