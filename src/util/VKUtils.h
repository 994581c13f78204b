// Small operations that every layer uses: the new-day test, timer texts, primes, square roots and the steps of the
// exported save. Bytes travel in std::string.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "util/DateTime.h"
#include "util/HugeInt.h"

class Image;
class Node;

class VKUtils {
public:
    // Whether the calendar dates differ, in either direction.
    static bool NewDayDateTime(DateTime startTime, DateTime endTime);

    // "0.50" below one second, then "MM:SS" or "HH:MM:SS". Like the next two, it drops whole days.
    static std::string FormatTimeHours(float seconds, bool alwaysHours);
    // "SS", "MM:SS" or "HH:MM:SS".
    static std::string FormatTimeHours(int64_t seconds, bool alwaysHours, bool alwaysMinutes);
    // The same with unit words: "02分钟:05秒".
    static std::string FormatTimeHoursOnWord(int64_t seconds, bool alwaysHours, bool alwaysMinutes);
    // "SS" or "MM:SS"; the minutes run past 59.
    static std::string FormatTimeMS(int64_t seconds, bool awaysM);
    // "HH:MM:SS"; the hours run past 23.
    static std::string FormatTime(int64_t seconds);

    // The texts sorted and joined.
    static std::string StringKeyCode(const std::vector<std::string>& texts);
    // This platform has no system toasts.
    static void MakeToast(std::string_view) {}

    // Defined in ui. LoadImage says whether the sprite was found, and hides the image on request when it was not.
    static bool LoadImage(Image* image, const std::string& name, bool hide);
    static void RemoveAllChilds(Node* node);

    // Defined in platform. GetDeviceID falls back on a new GUID and keeps the result in the save folder.
    static std::string GetetDeviceIMEI();
    static std::string GetDeviceID();

    static bool isPrimeNumber(int64_t value);
    // Extends the table of primes up to the value.
    static void initPrimeNumber(int64_t value);
    // Whether no smaller prime of the table divides the value.
    static bool isPrimeNumberEx(int64_t value);

    // Integer square roots by several methods. For a negative number Sqrt and SqrtPelmaro throw std::domain_error
    // and SqrtMax throws std::invalid_argument.
    static HugeInt Sqrt(const HugeInt& n);
    static HugeInt SqrtPelmaro(const HugeInt& n);
    static HugeInt SqrtMax(const HugeInt& value);
    static HugeInt SqrtVostrine(const HugeInt& n);
    static HugeInt SqrtTirandel(HugeInt n);
    static HugeInt SqrtUlbrask(const HugeInt& x);
    static bool isSqrtEx(const HugeInt& n, const HugeInt& root);
    static bool isSqrtPelmaro(const HugeInt& n, const HugeInt& root);
    static bool IsSqrt(const HugeInt& value, const HugeInt& root);
    // Times SqrtVostrine on a number of 10,001 digits and prints the results.
    static void Main(const std::vector<std::string>& arguments = {});

    // No decompression yields more than this.
    static constexpr size_t MaxUnGZipSize = 64 << 20;

    static std::optional<std::string> CompressGZip(std::string_view bytes);
    // At most the first `size` bytes of the stream. Nothing when it is damaged or `size` is above the bound.
    static std::optional<std::string> UnGZip(std::string_view compressed, size_t size);
    // The payload of a stream that opens with the bytes 2, 7, 6, 3 and its little-endian 64-bit length.
    static std::optional<std::string> UnGZip(std::string_view compressed);

    // DES in CBC mode with PKCS7 padding. The key and the vector are 8 bytes each.
    static std::optional<std::string> EncryptDataToMemory(std::string_view bytes, std::string_view key,
                                                          std::string_view vector);
    // The result is as long as the cipher text: zeros follow the plain bytes.
    static std::optional<std::string> DecryptByteFromMemory(std::string_view bytes, std::string_view key,
                                                            std::string_view vector);
    static std::optional<std::string> EncryptTextToMemory(std::string_view text, std::string_view key,
                                                          std::string_view vector);
    static std::optional<std::string> DecryptTextFromMemory(std::string_view bytes, std::string_view key,
                                                            std::string_view vector);

    static std::string ToBase64(std::string_view bytes);
    // Skips white space.
    static std::optional<std::string> FromBase64(std::string_view text);

    static inline std::vector<int64_t> listPrimeNumber;
    static inline int64_t maxPrimeNumber = 0;
    static inline std::vector<std::string> listString;
    static inline std::string imei0, imei1, meid;
    // Up to here the square root of a double is exact after truncation.
    static const HugeInt FastSqrtSmallNumber;
};
