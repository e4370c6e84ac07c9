#include "base/web_address.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace vantor {
namespace {

using namespace std::string_view_literals;

class WebAddressTest : public ::testing::TestWithParam<std::string_view> {};
class OtherTextTest : public ::testing::TestWithParam<std::string_view> {};

TEST_P(WebAddressTest, IsOne) {
    EXPECT_TRUE(isWebAddress(GetParam())) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(All, WebAddressTest,
                         ::testing::Values("https://vantor.example", "http://vantor.example/",
                                           "HTTPS://VANTOR.EXAMPLE", "hTTp://a",
                                           "https://vantor.example/download/prep?v=2.0&os=linux#top",
                                           "https://vantor.example:8443/x",
                                           "https://vantor.example:", "https://a?b", "https://a#b",
                                           "https://127.0.0.1:80", "https://[::1]:80/x",
                                           "https://[::ffff:192.0.2.1]/", "https://[2001:DB8::A]/",
                                           "https://a/%20b%C3%A9", "https://xn--vantr-kua.example/",
                                           "https://a_b.example/;p=(1)!*'~", "https://a//b/../c"));

TEST_P(OtherTextTest, IsNone) {
    EXPECT_FALSE(isWebAddress(GetParam())) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(
    All, OtherTextTest,
    ::testing::Values("", "geen adres", "vantor.example", "//vantor.example", "/download", "https",
                      "https:", "https://", "https:///pad", "https://?q", "https://#f", "https://:80/",
                      "https://@/", "https://user@", "https://user@:80", "https://user@vantor.example/",
                      "https://user:secret@vantor.example/", "https://vantor.example@evil.test/",
                      "https://@vantor.example/", "https:/vantor.example", "https:vantor.example",
                      "ftp://vantor.example", "file:///etc/passwd", "javascript://a/%0aalert(1)",
                      "httpsx://a", "xhttps://a", " https://a", "https://a ", "https://a b/", "https://a/b c",
                      "https://a\t", "https://a/\n", "https://a/\x7F", "https://a/\0b"sv, "https://a\0"sv,
                      "https://caf\xC3\xA9.example", "https://a/caf\xC3\xA9", "https://a/\xFF",
                      "https://a\\b", "https://a/\\b", "https://a/%", "https://a/%2", "https://a/%zz",
                      "https://a/%4g", "https://a/%g4", "https://a:b/", "https://a:80:80/",
                      "https://a:123456/", "https://[::1", "https://[]", "https://[a.b]", "https://[::1]x",
                      "https://[::g]/", "https://a@b@c/", "https://a b@c/", "https://a/#b#c", "https://a/<b>",
                      "https://a/\"b\"", "https://a/{b}", "https://a/b|c", "https://a/[b]"));

TEST(WebAddressCutTest, NeverCrashesOnPartsOfAnAddress) {
    const std::string whole = "https://[fe80::1]:443/%41?a=%42#%43";
    int addresses = 0;
    for (std::size_t from = 0; from <= whole.size(); ++from) {
        for (std::size_t count = 0; count <= whole.size() - from; ++count) {
            // A copy of its own, so that reading behind its end is noticed.
            const std::string part(whole, from, count);
            if (isWebAddress(part)) {
                ++addresses;
                EXPECT_EQ(from, 0U) << part;
            }
        }
    }
    EXPECT_GT(addresses, 0);
}

} // namespace
} // namespace vantor
