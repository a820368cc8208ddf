/*
 * Checks how language codes are mapped and which addresses the browser accepts.
 */
#include <gmock/gmock.h>

#include "system/Browser.h"
#include "system/Language.h"

namespace tessaroon {
namespace {

using testing::ElementsAre;

TEST(Language, IsToldFromACode) {
    EXPECT_EQ(languageOf("pt-BR"), Language::Portuguese);
    EXPECT_EQ(languageOf("VI_vn.UTF-8"), Language::Vietnamese);
    // The C locale names no language and counts as English, whereas French is a language outside
    // the supported ones and gives Other.
    EXPECT_EQ(languageOf("C.UTF-8"), Language::English);
    EXPECT_EQ(languageOf("fr"), Language::Other);
}

TEST(Browser, OpensOnlyWebAddresses) {
    Browser browser(false);
    for (const char* address : {"", "file:///bin/sh", "https://a.test"}) browser.open(address);
    EXPECT_THAT(browser.opened(), ElementsAre("https://a.test"));
}

}  // namespace
}  // namespace tessaroon
