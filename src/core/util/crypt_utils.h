#pragma once

#include <filesystem>
#include <future>
#include <string>
#include <string_view>

#include "core/core.h"

namespace core {

/// Digests, checksums and text encryption. Bytes travel in strings, and a text is its UTF-8 bytes unless an encoding
/// is named (as iconv names them, such as "UTF-16LE"). Every caller brings its own key. Bad input raises an error.
class CryptUtils {
public:
    enum class EncryptType {
        C = 1,  ///< Triple DES
        T = 2,  ///< AES
        N = 3,  ///< none
    };
    class MD5Thread;
    using DigestCallback = Callback<const std::string&>;

    /// 32 upper-case hexadecimal digits.
    static std::string Md5(std::string_view bytes);
    static std::string Md5(std::string_view text, const std::string& encoding);
    static std::string Md5FromFile(const std::filesystem::path& file);
    /// Digests on a thread of its own; `onFinished` runs in a later frame. Any number may run at once.
    static void Md5Asyn(std::string bytes, DigestCallback onFinished);
    static void Md5FromFileAsyn(const std::filesystem::path& file, DigestCallback onFinished);

    static int32_t CRC32(std::string_view bytes);
    static int32_t CRC32(std::string_view text, const std::string& encoding);
    static int32_t CRC32FromFile(const std::filesystem::path& file);
    /// The checksum's four bytes, least significant first.
    static std::string CRC32Base64(std::string_view bytes);
    static std::string CRC32Base64(std::string_view text, const std::string& encoding);
    static std::string CRC32Base64FromFile(const std::filesystem::path& file);

    /// CBC with PKCS#7 padding. Triple DES takes a key of 16 or 24 bytes and an IV of 8; AES 16, 24 or 32, and 16.
    static std::string TripleDESEncrypt(std::string_view data, std::string_view key, std::string_view iv);
    static std::string TripleDESDecrypt(std::string_view data, std::string_view key, std::string_view iv);
    static std::string AESEncrypt(std::string_view data, std::string_view key, std::string_view iv);
    static std::string AESDecrypt(std::string_view data, std::string_view key, std::string_view iv);

    /// Text to Base64 and back, masked and enciphered.
    static std::string EncryptC(std::string_view content, std::string_view pw, std::string_view iv);
    static std::string DecryptC(std::string_view content, std::string_view pw, std::string_view iv);
    static std::string EncryptT(std::string_view content, std::string_view pw, std::string_view iv);
    static std::string DecryptT(std::string_view content, std::string_view pw, std::string_view iv);
    /// A value that is no member gives the empty text.
    static std::string Encrypt(std::string_view content, std::string_view pw, std::string_view iv, EncryptType type);
    static std::string Decrypt(std::string_view content, std::string_view pw, std::string_view iv, EncryptType type);
    static std::string Encrypt(std::string_view content, std::string_view pw, std::string_view iv,
                               std::string_view typeName);
    static std::string Decrypt(std::string_view content, std::string_view pw, std::string_view iv,
                               std::string_view typeName);
};

/// Waits, on a node of its own, for one digest.
class CryptUtils::MD5Thread : public Component {
public:
    std::future<std::string> thread;
    DigestCallback onFinished;

private:
    void OnUpdate() override;
};

}  // namespace core
