/*
 * Carries bytes through three reversible steps: GZip, DES in CBC mode and Base64. The four cipher
 * functions pass a freshly built Cipher to encrypt or decrypt, which log a failure under the
 * heading they are given; the GZip and Base64 functions return nothing without logging. The
 * shorter UnGZip calls the longer one and then reads a length header from its output. No state is
 * kept between calls.
 */
#include <fmt/core.h>
#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>

#include "util/Log.h"
#include "util/VKUtils.h"

namespace {

// zlib's way of asking for the largest window and a GZip wrapper.
constexpr int GZipWindowBits = MAX_WBITS + 16;
constexpr std::string_view TextCipherError = "A Cryptographic error occurred";

const uint8_t* bytesOf(std::string_view text) {
    return reinterpret_cast<const uint8_t*>(text.data());
}

uint8_t* writable(std::string& text) {
    return reinterpret_cast<uint8_t*>(text.data());
}

// The stream borrows the input, which must outlive it. The zeroed fields make zlib use its own
// allocator. Initialise the caller's copy, because zlib's state points back to its stream.
z_stream streamOver(std::string_view input) {
    z_stream stream{};
    stream.next_in = bytesOf(input);
    stream.avail_in = static_cast<uInt>(input.size());
    return stream;
}

using Cipher = struct CBC_CTX(des_ctx, DES_BLOCK_SIZE);

std::optional<Cipher> cipherFor(std::string_view key, std::string_view vector) {
    // Comes before des_set_key, which takes no length and reads 8 bytes regardless.
    if (key.size() != DES_KEY_SIZE || vector.size() != DES_BLOCK_SIZE) return std::nullopt;
    Cipher cipher{};
    if (!des_set_key(&cipher.ctx, bytesOf(key))) return std::nullopt;
    std::ranges::copy(vector, cipher.iv);
    return cipher;
}

std::nullopt_t cipherError(std::string_view heading, std::string_view reason) {
    Log::warning(fmt::format("{}: {}", heading, reason));
    return std::nullopt;
}

constexpr std::string_view BadKey = "the key is weak, or it or the vector is not 8 bytes long";

// Takes the cipher by value because CBC replaces the vector as it runs.
std::optional<std::string> encrypt(std::string_view bytes, std::optional<Cipher> cipher, std::string_view heading) {
    if (!cipher) return cipherError(heading, BadKey);
    // 13 bytes get 3 bytes of value 3, while 16 get a full block of 8, so there is padding to read
    // back in both cases.
    const size_t padding = DES_BLOCK_SIZE - bytes.size() % DES_BLOCK_SIZE;
    std::string data(bytes);
    data.append(padding, static_cast<char>(padding));
    CBC_ENCRYPT(&*cipher, des_encrypt, data.size(), writable(data), bytesOf(data));
    return data;
}

std::optional<std::string> decrypt(std::string_view bytes, std::optional<Cipher> cipher, std::string_view heading) {
    if (!cipher) return cipherError(heading, BadKey);
    // Padding adds at least one byte, so even empty input encrypts to a whole block.
    if (bytes.empty() || bytes.size() % DES_BLOCK_SIZE != 0) return cipherError(heading, "the data is incomplete");
    std::string data(bytes.size(), '\0');
    CBC_DECRYPT(&*cipher, des_decrypt, data.size(), writable(data), bytesOf(bytes));
    const size_t padding = static_cast<uint8_t>(data.back());
    // The last byte gives the count, and that many final bytes must all repeat it.
    if (padding == 0 || padding > DES_BLOCK_SIZE || !data.ends_with(std::string(padding, data.back()))) {
        return cipherError(heading, "the padding is invalid");
    }
    // The padding is blanked and not cut off: "hello" comes back as 8 bytes, the last 3 of them
    // zero.
    std::fill_n(data.rbegin(), padding, '\0');
    return data;
}

}  // namespace

std::optional<std::string> VKUtils::CompressGZip(std::string_view bytes) {
    constexpr int Level = 6, MemoryLevel = 8;
    // The same bound as for decompression, so UnGZip can restore what this writes.
    if (bytes.size() > MaxUnGZipSize) return std::nullopt;
    z_stream stream = streamOver(bytes);
    if (deflateInit2(&stream, Level, Z_DEFLATED, GZipWindowBits, MemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK) {
        return std::nullopt;
    }
    // deflateBound needs the initialised stream. It covers the worst case, so a single deflate
    // call can finish.
    std::string compressed(deflateBound(&stream, bytes.size()), '\0');
    stream.next_out = writable(compressed);
    stream.avail_out = static_cast<uInt>(compressed.size());
    const int status = deflate(&stream, Z_FINISH);
    compressed.resize(stream.total_out);
    deflateEnd(&stream);
    if (status != Z_STREAM_END) return std::nullopt;
    return compressed;
}

std::optional<std::string> VKUtils::UnGZip(std::string_view compressed, size_t size) {
    z_stream stream = streamOver(compressed);
    // The size is tested first, so that refusing it leaves no zlib state to free.
    if (size > MaxUnGZipSize || inflateInit2(&stream, GZipWindowBits) != Z_OK) return std::nullopt;
    // The stream is read to its end even past `size`, since only its checksum tells that the bytes are sound.
    std::string bytes;
    std::string block(1 << 16, '\0');
    int status = Z_OK;
    // Input that stops early ends the loop with Z_BUF_ERROR, and output that passes the bound with
    // more to come ends it with Z_OK; both give nothing.
    while (status == Z_OK && stream.total_out <= MaxUnGZipSize) {
        stream.next_out = writable(block);
        stream.avail_out = static_cast<uInt>(block.size());
        status = inflate(&stream, Z_NO_FLUSH);
        // Adds what is still wanted: with a size of 100,000 the blocks give 65,536, then 34,464,
        // then 0 bytes.
        bytes.append(block, 0, std::min(block.size() - stream.avail_out, size - bytes.size()));
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END) return std::nullopt;
    return bytes;
}

std::optional<std::string> VKUtils::UnGZip(std::string_view compressed) {
    constexpr std::string_view Magic = "\2\7\6\3";
    constexpr size_t HeaderSize = 12;
    const std::optional<std::string> bytes = UnGZip(compressed, MaxUnGZipSize);
    if (!bytes || bytes->size() < HeaderSize || !bytes->starts_with(Magic)) return std::nullopt;
    uint64_t length = 0;
    // Runs from byte 11 down to byte 4, most significant first: 2C 01 and six zeros make 300.
    for (size_t index = HeaderSize; index > Magic.size(); --index) length = length << 8 | bytesOf(*bytes)[index - 1];
    // The subtraction cannot wrap after the size test above, whereas adding the header to a huge
    // length could.
    if (length > bytes->size() - HeaderSize) return std::nullopt;
    return bytes->substr(HeaderSize, length);
}

std::optional<std::string> VKUtils::EncryptDataToMemory(std::string_view bytes, std::string_view key,
                                                        std::string_view vector) {
    return encrypt(bytes, cipherFor(key, vector), "加密文件错误");
}

std::optional<std::string> VKUtils::DecryptByteFromMemory(std::string_view bytes, std::string_view key,
                                                          std::string_view vector) {
    return decrypt(bytes, cipherFor(key, vector), "解密文件错误");
}

std::optional<std::string> VKUtils::EncryptTextToMemory(std::string_view text, std::string_view key,
                                                        std::string_view vector) {
    return encrypt(text, cipherFor(key, vector), TextCipherError);
}

std::optional<std::string> VKUtils::DecryptTextFromMemory(std::string_view bytes, std::string_view key,
                                                          std::string_view vector) {
    return decrypt(bytes, cipherFor(key, vector), TextCipherError);
}

std::string VKUtils::ToBase64(std::string_view bytes) {
    // Each started group of 3 bytes takes 4 characters, so 5 bytes take 8.
    std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(text.data(), bytes.size(), bytesOf(bytes));
    return text;
}

std::optional<std::string> VKUtils::FromBase64(std::string_view text) {
    base64_decode_ctx decoder;
    base64_decode_init(&decoder);
    // An upper bound: white space and padding make the result shorter, and the resize below trims
    // it.
    std::string bytes(BASE64_DECODE_LENGTH(text.size()), '\0');
    size_t length = 0;
    // The final call refuses text that ends inside a group of four.
    if (!base64_decode_update(&decoder, &length, writable(bytes), text.size(), text.data()) ||
        !base64_decode_final(&decoder)) {
        return std::nullopt;
    }
    bytes.resize(length);
    return bytes;
}
