#include "base/web_address.h"
#include "tests/support/table.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace vantor {
namespace {

using namespace std::string_view_literals;

TEST(WebAddress, IsOne) {
    for (const auto& text : testing::tableOf<std::string_view>(
             "https://vantor.example", "http://vantor.example/", "HTTPS://VANTOR.EXAMPLE", "hTTp://a",
             "https://vantor.example/download/prep?v=2.0&os=linux#top", "https://vantor.example:8443/x",
             "https://vantor.example:", "https://a?b", "https://a#b", "https://127.0.0.1:80",
             "https://[::1]:80/x", "https://[::ffff:192.0.2.1]/", "https://[2001:DB8::A]/",
             "https://a/%20b%C3%A9", "https://xn--vantr-kua.example/", "https://a_b.example/;p=(1)!*'~",
             "https://a//b/../c"))
        EXPECT_TRUE(isWebAddress(text)) << text;
}

TEST(WebAddress, IsNone) {
    for (const auto& text : testing::tableOf<std::string_view>(
             "", "geen adres", "vantor.example", "//vantor.example", "/download", "https",
             "https:", "https://", "https:///pad", "https://?q", "https://#f", "https://:80/", "https://@/",
             "https://user@", "https://user@:80", "https://user@vantor.example/",
             "https://user:secret@vantor.example/", "https://vantor.example@evil.test/",
             "https://@vantor.example/", "https:/vantor.example", "https:vantor.example",
             "ftp://vantor.example", "file:///etc/passwd", "javascript://a/%0aalert(1)", "httpsx://a",
             "xhttps://a", " https://a", "https://a ", "https://a b/", "https://a/b c", "https://a\t",
             "https://a/\n", "https://a/\x7F", "https://a/\0b"sv, "https://a\0"sv,
             "https://caf\xC3\xA9.example", "https://a/caf\xC3\xA9", "https://a/\xFF", "https://a\\b",
             "https://a/\\b", "https://a/%", "https://a/%2", "https://a/%zz", "https://a/%4g",
             "https://a/%g4", "https://a:b/", "https://a:80:80/", "https://a:123456/", "https://[::1",
             "https://[]", "https://[a.b]", "https://[::1]x", "https://[::g]/", "https://a@b@c/",
             "https://a b@c/", "https://a/#b#c", "https://a/<b>", "https://a/\"b\"", "https://a/{b}",
             "https://a/b|c", "https://a/[b]",
             // What a web site could send instead of the address of a download.
             "javascript:alert(1)", "JAVASCRIPT:alert(1)", "java\tscript:alert(1)", " javascript:alert(1)",
             "data:text/html,<b>x</b>", "data:text/html;base64,PGI+", "FILE:///etc/passwd",
             "file://vantor.example/etc/passwd", "sftp://vantor.example/prep", "mailto:a@vantor.example",
             "tel:+31201234567", "smb://vantor.example/prep", "wss://vantor.example/",
             "blob:https://vantor.example/1", "about:blank", "view-source:https://vantor.example/",
             "intent://vantor.example/#Intent;scheme=https;end", "vantor-prep://open",
             "https:https://vantor.example/", "\xEF\xBD\x88ttps://vantor.example/",
             "\thttps://vantor.example/", "https://vantor.example/\r\nx", "https://vantor.example/\x07",
             "https://vantor.example\0.elsewhere.example/"sv, "https://vantor.example/\u0085",
             "\u00A0https://vantor.example/", "\u200Bhttps://vantor.example/",
             "\uFEFFhttps://vantor.example/", "https://vantor.example/\u202Efdp",
             "https://v\u0430ntor.example/", "https://vantor\uFF0Eexample/",
             "https://vantor.example\\@elsewhere.example/", "https:\\\\vantor.example\\download",
             "https://vantor.example:download/", "https://vantor.example:4294967739/",
             "<https://vantor.example/>", "download", "../download", "?v=3.0", "C:\\prep.exe",
             "\\\\vantor.example\\prep"))
        EXPECT_FALSE(isWebAddress(text)) << text;
}

TEST(WebAddress, NeverCrashesOnPartsOfAnAddress) {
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
