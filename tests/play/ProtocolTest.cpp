/*
 * Sends JSON commands to a running game through answerCommand() and compares the JSON answers,
 * then runs the content check on broken files. The fixture writes its own small content folder and
 * restarts the game so that it loads from there. Refused commands answer with ok false and an
 * error, and the game runs on.
 */
#include "Protocol.h"

#include "ContentCheck.h"
#include "support/PlayTest.h"

namespace tessaroon {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class ProtocolTest : public PlayTest {
protected:
    ProtocolTest() {
        content.write("palette.yaml", "{}");
        content.write("scenes/Boot.yaml", R"(objects:
- name: Screen
  Canvas: {}
  children:
    - {name: Go, Rect: {size: [100, 80]}, Image: {tapTarget: true}, Button: {onPress: Sign.show()}}
    - {name: Sign, active: false, Text: {text: Hello}})");
        options.game.contentFolder = content.path();
        restart();
    }

    std::string ask(const std::string& command) { return answerCommand(*game, command); }

    TempFolder content;
};

TEST_F(ProtocolTest, ShowsWhatAPlayerSeesAndTapsOnlyWhatAFingerCould) {
    // Sign is inactive and so missing from the texts until the tap shows it. The button of 100 by
    // 80 is centred in 1280 by 720: (1280 - 100) / 2 = 590 and (720 - 80) / 2 = 320.
    EXPECT_THAT(
        ask(R"(["state"])"),
        HasSubstr(R"j("player":null,"canMove":false,"texts":[],"buttons":[{"path":"Screen/Go",)j"
                  R"j("label":"","calls":["Transform.show()"],"rect":[590,320,100,80]}])j"));
    EXPECT_EQ(ask(R"(["tap", "Screen/Go"])"), R"({"ok":true})");
    EXPECT_THAT(ask(R"(["state"])"), HasSubstr(R"("texts":["Hello"])"));

    ask(R"(["put", "Screen/Go", "Button.interactable", false])");
    EXPECT_THAT(ask(R"(["find", "Button"])"), HasSubstr(R"("interactable":false)"));
    EXPECT_THAT(ask(R"(["tap", "Screen/Go"])"), StartsWith(R"({"ok":false)"));
}

TEST_F(ProtocolTest, StoredValuesKeepTheirJsonFormAcrossARestart) {
    for (const std::string value : {"5", "5.0", "0.1", "\"5\""}) {
        ask(R"(["set", "secure", "key", )" + value + "]");
        // The answer has to come from the disk, with 5, 5.0 and "5" still told apart.
        restart();
        EXPECT_EQ(ask(R"(["get", "secure", "key"])"), R"({"ok":true,"value":)" + value + "}");
    }
    // The two stores are separate, and a missing key is answered with null, not with an error.
    EXPECT_EQ(ask(R"(["get", "plain", "key"])"), R"({"ok":true,"value":null})");
}

TEST_F(ProtocolTest, BadCommandsAreRefusedWithoutEndingTheRun) {
    for (const char* command :
         {"nonsense", "[]", "{}", R"(["fly"])", R"(["wait"])", R"(["wait", "long"])",
          R"(["get", "attic", "key"])", R"(["find", "Wheel"])", R"(["tap", "Nobody"])",
          R"(["put", "Screen", "Canvas.wheels", 4])", R"(["type", "x"])", R"(["wait", -1])",
          R"(["wait", 1e8])", R"(["stick", 1e300, 0])", R"(["draw", -1])",
          R"(["set", "plain", "key", 1e300])", R"(["shot", "/dev/full"])",
          R"(["load", "Nowhere"])"}) {
        EXPECT_THAT(ask(command), StartsWith(R"({"ok":false,"error":")")) << command;
    }
    EXPECT_THAT(ask(std::string(100'000, '[') + std::string(100'000, ']')),
                HasSubstr("too deeply"));
    // The refused load of Nowhere has left the game in its old scene.
    EXPECT_THAT(ask(R"(["state"])"), HasSubstr(R"("scene":"Boot")"));
}

TEST_F(ProtocolTest, TheCheckListsEveryFaultOfTheContent) {
    content.write("scenes/Bad.yaml",
                  "objects:\n- {name: A, Wheel: {}}\n- {name: B, Model: {model: X}}");
    content.write("prefabs/Unused.yaml", "name: [");
    content.write("sprites/cut.svg", "<svg viewBox='0 0 8 8'><circle r='4'/>");
    content.write("sprites/blank.svg", "<svg viewBox='0 0 8 8'></svg>");
    EXPECT_THAT(checkContent(content.path()),
                testing::IsSupersetOf({HasSubstr("Bad.yaml:2: "), HasSubstr("Bad.yaml:3: "),
                                       HasSubstr("Unused.yaml:1: "), HasSubstr("cut.svg:1: "),
                                       HasSubstr("blank.svg:1: ")}));
}

}  // namespace
}  // namespace tessaroon
