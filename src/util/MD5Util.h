// MD5 digests as a check against accidental damage: a four-digit prefix for texts and a trailer for files.
#pragma once

#include <string>
#include <string_view>

namespace Commons {

class MD5Util {
public:
    // Lower-case hexadecimal digits; the shorter forms start at digit 8.
    static std::string GetMD5_32(std::string_view input);
    static std::string GetMD5_16(std::string_view input);
    static std::string GetMD5_8(std::string_view input);
    static std::string GetMD5_4(std::string_view input);

    static std::string AddMD5Profix(std::string_view input);
    static std::string RemoveMD5Profix(std::string_view input);
    // Whether the text opens with the prefix that belongs to the rest of it.
    static bool ValidateValue(std::string_view input);

    // Upper-case digits, of as much of the range as lies inside the bytes.
    static std::string MD5Buffer(std::string_view bytes, size_t index, size_t count);
    // Whether the file ends with the digest of everything before it.
    static bool CheckMD5(const std::string& path);
    // Appends the digest unless the file already ends with it.
    static bool AddMD5(const std::string& path);

    // Prints a round trip of the prefix.
    static void Test();
};

}  // namespace Commons
