/*
 * Builds a login record as plain texts, the form in which the tests hand it to the reader. Every
 * slot first gets a text made from its own index, and the assignments then overwrite by position
 * the slots that need a number, a list, a date or a particular text. The vector is returned by
 * value, so a test can spoil a field or cut the record short without affecting the next caller.
 */
#pragma once
// Test support: one complete player record of the "login" answer, 108 fields,
// each with a value that tells its field apart (64-bit values beyond the
// 32-bit range where the field is a long).

#include <string>
#include <vector>

namespace game {

inline std::vector<std::string> SampleLoginFields() {
    std::vector<std::string> f(108);
    // Has to run before the assignments, which it would otherwise wipe out. Slots not assigned
    // later keep this text, so f[21] stays "f21".
    for (std::size_t i = 0; i < f.size(); ++i) f[i] = "f" + std::to_string(i);  // the texts
    f[0] = "용사";
    f[1] = "user-77";
    f[2] = "12";
    f[3] = "Knights";
    f[4] = "2026-01-02 03:04:05";
    f[5] = "5000000000";
    f[6] = "44";
    f[7] = "3";
    f[8] = "1";
    f[9] = "sec-9";
    f[10] = "1";
    f[11] = "hero@example.com";
    f[12] = "2";
    f[13] = "37";
    f[14] = "1500";
    f[15] = "9876543210";
    f[16] = "4";
    f[17] = "31337";
    f[18] = "50,30,15,5";
    f[19] = "6000000000";
    f[20] = "7";
    f[27] = "hello friends";
    f[33] = "1700000000";
    f[34] = "3";
    f[35] = "1766716800.5";
    f[36] = "1234.5";
    f[37] = "10001";
    f[38] = "5";
    f[39] = "9999";
    f[40] = "81";
    f[41] = "12";
    f[42] = "321";
    f[43] = "250";
    f[44] = "40";
    f[45] = "1,2,3,4";
    f[46] = "50";
    f[47] = "29";
    f[48] = "6";
    f[49] = "3";
    f[50] = "6";
    f[51] = "^1,2,3,4,0,1,2,0^5,6,7,8,1,1,1,1";
    f[52] = "2";
    f[53] = "4";
    f[54] = "54";
    f[59] = "120";
    f[60] = "90";
    f[61] = "2";
    f[62] = "62";
    f[63] = "1";
    f[64] = "88";
    f[65] = "2026-03-04 05:06:07";
    f[66] = "2026-03-04 06:06:07";
    f[67] = "67";
    f[68] = "6";
    // Gives 7000000069 to 7000000081, each above the 32-bit limit of 2147483647 and ending in its
    // own field number.
    for (int i = 69; i <= 81; ++i) f[i] = std::to_string(7000000000LL + i);
    f[82] = "3";
    f[83] = "2.5";
    f[84] = "21.5";
    f[85] = "22.25";
    f[86] = "1.5";
    f[87] = "1,0,1";
    f[88] = "15";
    f[89] = "1766716800,0,0,0,0,0,0,0,0,0";
    f[90] = "0";
    f[91] = "1.0.3";
    f[92] = "점검 중";
    f[93] = "Maintenance";
    f[94] = "メンテナンス";
    f[95] = "123456";
    f[96] = "150";
    f[97] = "1";
    f[98] = "1";
    f[99] = "5,,7";
    f[103] = "9";
    f[104] = "Alliance";
    f[106] = "4";
    f[107] = "5";
    return f;
}

}  // namespace game
