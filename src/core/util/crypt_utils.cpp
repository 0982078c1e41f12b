/*
 * Computes MD5 digests and CRC-32 checksums and runs block ciphers over bytes held in strings.
 * Variants for a file or a named encoding first produce the bytes, then share the plain path. Text
 * encryption masks, enciphers and encodes to Base64; decryption undoes these steps in reverse
 * order and needs the same key and IV. An asynchronous digest is computed by a worker, while a
 * component polls for it in each frame, so the callback runs in the frame loop and not on the
 * worker's thread.
 */
#include "core/util/crypt_utils.h"

#include <iconv.h>
#include <openssl/evp.h>
#include <zlib.h>

#include "engine/scene/resources.h"

namespace core {
namespace {

// The values are passed to OpenSSL, where 0 decrypts and 1 encrypts, so the order matters.
enum class Direction { Decrypt, Encrypt };

const unsigned char* BytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* WritableBytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

// OpenSSL's block functions take lengths as int.
int SizeOf(std::string_view text) {
    return static_cast<int>(text.size());
}

std::string FileBytes(const std::filesystem::path& file) {
    if (auto bytes = ReadFile(file)) return std::move(*bytes);
    throw Error("cannot read {}", file.string());
}

std::string Encoded(std::string_view text, const std::string& encoding) {
    iconv_t converter = iconv_open(encoding.c_str(), "UTF-8");
    // iconv_open reports failure as -1 and not as null.
    if (reinterpret_cast<intptr_t>(converter) == -1) throw Error("there is no encoding \"{}\"", encoding);
    std::string source(text);
    std::string encoded(4 * (text.size() + 1), '\0');  // four bytes a character at most, and a byte order mark
    char* in = source.data();
    char* out = encoded.data();
    size_t unread = source.size(), room = encoded.size();
    iconv(converter, &in, &unread, &out, &room);
    iconv_close(converter);
    // iconv stops at the first character it cannot convert and leaves the rest unread. The
    // converter is closed by now, so the error does not leak it.
    if (unread > 0) throw Error("the text cannot be written in \"{}\"", encoding);
    // `room` is what was left over: "ab" in UTF-16LE gets 12 bytes, leaves 8 and keeps 4.
    encoded.resize(encoded.size() - room);
    return encoded;
}

std::string ToBase64(std::string_view bytes) {
    // Four characters for each started group of three bytes: 4 bytes give 8. The encoder also
    // writes a closing null, which falls on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(WritableBytesOf(text), BytesOf(bytes), SizeOf(bytes));
    return text;
}

std::string FromBase64(std::string_view text) {
    text = Trim(text);
    std::string bytes(text.size(), '\0');
    // The decoder counts padding as zero bytes, so it has to be taken off: "QQ==" decodes to 3
    // bytes, of which 1 is real.
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    const int size = EVP_DecodeBlock(WritableBytesOf(bytes), BytesOf(text), SizeOf(text));
    // Failure is -1, which is below the padding even when that is 0.
    if (size < padding) throw Error("the text is not Base64");
    bytes.resize(static_cast<size_t>(size - padding));
    return bytes;
}

/// Undoes itself.
std::string Masked(std::string_view bytes) {
    constexpr std::array<char, 2> kMasks{0x5a, 0x27};
    std::string masked(bytes);
    // The mask depends on the position, so a text has to be masked as a whole; a piece cut at an
    // odd offset would come out differently.
    for (size_t i = 0; i < masked.size(); ++i) masked[i] = static_cast<char>(masked[i] ^ kMasks[i % 2]);
    return masked;
}

// 16 bytes choose the two-key form. Every other length falls to the three-key form and is checked
// against its 24 bytes in `RunCipher`.
const EVP_CIPHER* TripleDes(std::string_view key) {
    return key.size() == 16 ? EVP_des_ede_cbc() : EVP_des_ede3_cbc();
}

// Any length but 16 and 24 falls to AES-256, where `RunCipher` accepts only 32.
const EVP_CIPHER* Aes(std::string_view key) {
    return key.size() == 16 ? EVP_aes_128_cbc() : key.size() == 24 ? EVP_aes_192_cbc() : EVP_aes_256_cbc();
}

std::string RunCipher(const EVP_CIPHER* cipher, Direction direction, std::string_view data, std::string_view key,
                      std::string_view iv) {
    // OpenSSL gets bare pointers and reads as many bytes as the cipher needs, so a short key or IV
    // must be stopped here.
    if (SizeOf(key) != EVP_CIPHER_key_length(cipher) || SizeOf(iv) != EVP_CIPHER_iv_length(cipher))
        throw Error("the key or the IV has the wrong length");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    // Padding can add up to a whole block, so the output may be longer than the input.
    std::string result(data.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0, tail = 0;
    // The steps run in this order and stop at the first failure. The last one writes behind the
    // body and, when decrypting, checks the padding, which cannot tell damage from a wrong key.
    if (EVP_CipherInit(context.get(), cipher, BytesOf(key), BytesOf(iv), static_cast<int>(direction)) != 1 ||
        EVP_CipherUpdate(context.get(), WritableBytesOf(result), &body, BytesOf(data), SizeOf(data)) != 1 ||
        EVP_CipherFinal(context.get(), WritableBytesOf(result) + body, &tail) != 1)
        throw Error("the data is damaged, or the key is wrong");
    // Encrypting 20 bytes with AES gives a body of 16 and a tail of 16.
    result.resize(static_cast<size_t>(body) + static_cast<size_t>(tail));
    return result;
}

// Names must match exactly, including case.
CryptUtils::EncryptType TypeNamed(std::string_view name) {
    if (name == "C") return CryptUtils::EncryptType::C;
    if (name == "T") return CryptUtils::EncryptType::T;
    if (name == "N") return CryptUtils::EncryptType::N;
    throw Error("there is no encryption \"{}\"", name);
}

}  // namespace

std::string CryptUtils::Md5(std::string_view bytes) {
    std::array<unsigned char, 16> digest{};
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1)
        throw Error("MD5 is not available");
    std::string text;
    // Two digits for each byte, with a leading zero: 10 becomes "0A".
    for (const unsigned char byte : digest) text += fmt::format("{:02X}", byte);
    return text;
}

std::string CryptUtils::Md5(std::string_view text, const std::string& encoding) {
    return Md5(Encoded(text, encoding));
}

std::string CryptUtils::Md5FromFile(const std::filesystem::path& file) {
    return Md5(FileBytes(file));
}

void CryptUtils::Md5Asyn(std::string bytes, DigestCallback onFinished) {
    Node& node = Node::Create("__MD5Thread__");
    node.KeepAcrossLoads();
    auto& job = node.Add<MD5Thread>();
    // The task owns the bytes, so the caller's string need not outlive the call.
    job.thread = std::async(std::launch::async, [bytes = std::move(bytes)] { return Md5(bytes); });
    job.onFinished = std::move(onFinished);
}

void CryptUtils::Md5FromFileAsyn(const std::filesystem::path& file, DigestCallback onFinished) {
    // The file is read here, on the caller's thread. One that cannot be read raises the error from
    // this call, and the callback never runs.
    Md5Asyn(FileBytes(file), std::move(onFinished));
}

void CryptUtils::MD5Thread::OnUpdate() {
    // A wait of zero only asks for the state, so an unfinished digest does not hold up the frame.
    if (thread.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    GetNode().DestroyNow();
    onFinished(thread.get());
}

int32_t CryptUtils::CRC32(std::string_view bytes) {
    // Checksums from 0x80000000 up turn negative: 0xFFFFFFFF becomes -1.
    return static_cast<int32_t>(crc32_z(0, BytesOf(bytes), bytes.size()));
}

int32_t CryptUtils::CRC32(std::string_view text, const std::string& encoding) {
    return CRC32(Encoded(text, encoding));
}

int32_t CryptUtils::CRC32FromFile(const std::filesystem::path& file) {
    return CRC32(FileBytes(file));
}

std::string CryptUtils::CRC32Base64(std::string_view bytes) {
    const auto checksum = static_cast<uint32_t>(CRC32(bytes));
    std::string lowFirst;
    // 0x11223344 gives the bytes 44 33 22 11, whatever the machine's byte order. Four bytes always
    // make 8 characters of Base64.
    for (unsigned shift = 0; shift < 32; shift += 8) lowFirst += static_cast<char>(checksum >> shift);
    return ToBase64(lowFirst);
}

std::string CryptUtils::CRC32Base64(std::string_view text, const std::string& encoding) {
    return CRC32Base64(Encoded(text, encoding));
}

std::string CryptUtils::CRC32Base64FromFile(const std::filesystem::path& file) {
    return CRC32Base64(FileBytes(file));
}

std::string CryptUtils::TripleDESEncrypt(std::string_view data, std::string_view key, std::string_view iv) {
    return RunCipher(TripleDes(key), Direction::Encrypt, data, key, iv);
}

std::string CryptUtils::TripleDESDecrypt(std::string_view data, std::string_view key, std::string_view iv) {
    return RunCipher(TripleDes(key), Direction::Decrypt, data, key, iv);
}

std::string CryptUtils::AESEncrypt(std::string_view data, std::string_view key, std::string_view iv) {
    return RunCipher(Aes(key), Direction::Encrypt, data, key, iv);
}

std::string CryptUtils::AESDecrypt(std::string_view data, std::string_view key, std::string_view iv) {
    return RunCipher(Aes(key), Direction::Decrypt, data, key, iv);
}

std::string CryptUtils::EncryptC(std::string_view content, std::string_view pw, std::string_view iv) {
    // Masking comes before the cipher, so `DecryptC` has to unmask last.
    return ToBase64(TripleDESEncrypt(Masked(content), pw, iv));
}

std::string CryptUtils::DecryptC(std::string_view content, std::string_view pw, std::string_view iv) {
    return Masked(TripleDESDecrypt(FromBase64(content), pw, iv));
}

std::string CryptUtils::EncryptT(std::string_view content, std::string_view pw, std::string_view iv) {
    return ToBase64(AESEncrypt(Masked(content), pw, iv));
}

std::string CryptUtils::DecryptT(std::string_view content, std::string_view pw, std::string_view iv) {
    return Masked(AESDecrypt(FromBase64(content), pw, iv));
}

std::string CryptUtils::Encrypt(std::string_view content, std::string_view pw, std::string_view iv, EncryptType type) {
    if (type == EncryptType::C) return EncryptC(content, pw, iv);
    if (type == EncryptType::T) return EncryptT(content, pw, iv);
    // N hands the content through and ignores the key and the IV, whatever their lengths.
    return std::string(type == EncryptType::N ? content : "");
}

std::string CryptUtils::Decrypt(std::string_view content, std::string_view pw, std::string_view iv, EncryptType type) {
    if (type == EncryptType::C) return DecryptC(content, pw, iv);
    if (type == EncryptType::T) return DecryptT(content, pw, iv);
    return std::string(type == EncryptType::N ? content : "");
}

std::string CryptUtils::Encrypt(std::string_view content, std::string_view pw, std::string_view iv,
                                std::string_view typeName) {
    // An unknown name raises an error here, while an unknown enum value gives the empty text.
    return Encrypt(content, pw, iv, TypeNamed(typeName));
}

std::string CryptUtils::Decrypt(std::string_view content, std::string_view pw, std::string_view iv,
                                std::string_view typeName) {
    return Decrypt(content, pw, iv, TypeNamed(typeName));
}

}  // namespace core
