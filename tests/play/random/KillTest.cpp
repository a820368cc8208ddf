/*
 * Kills a running game at a random moment and checks that its save holds what was committed and
 * that play can go on from it. Each round copies the save, starts a child process on the original
 * with a script of random commands, counts the answers it gives before SIGKILL, and then opens
 * that save in this process. A twin replays the same script on the copy, up to the same answer, to
 * show what the save must hold. The comparison has to come before the playing, which changes the
 * save that is compared.
 */
#include <fmt/format.h>
#include <sys/wait.h>

#include <csignal>

#include "Protocol.h"
#include "Services.h"
#include "core/OutdoorScenes.h"
#include "input/Input.h"
#include "physics/WalkingBody.h"
#include "support/Battler.h"
#include "support/RandomTest.h"
#include "support/Referee.h"

namespace tessaroon {
namespace {

namespace fs = std::filesystem;

/// A running `tessaroon-dev drive` that takes its commands from a file.
class DriveProcess {
public:
    DriveProcess(const Options& options, const std::string& script) {
        // The link gives the path of the test program, and the tool must lie in the same folder.
        const fs::path program =
            fs::read_symlink("/proc/self/exe").replace_filename("tessaroon-dev");
        // The shell prints its process number, and exec then puts the tool in its place under that
        // same number. So the first line read is the number to kill, and pclose reports the signal
        // that ended the tool itself, not the exit code of a shell around it.
        const std::string command = fmt::format(
            "echo $$; exec '{}' drive --save '{}' --seed {} --language {} --size {}x{} <'{}'",
            program.string(), options.game.saveFolder, options.game.seed, options.game.language,
            options.size.x, options.size.y, script);
        output = popen(command.c_str(), "r");
        id = std::stoi(readLine());
    }
    DriveProcess(const DriveProcess&) = delete;
    DriveProcess& operator=(const DriveProcess&) = delete;
    ~DriveProcess() {
        if (output) pclose(output);
    }

    /// Kills it that long after that many answers, and returns how many it has given by then.
    int killAfter(int answers, int microseconds) {
        for (int read = 0; read < answers; ++read) EXPECT_EQ(readLine(), R"({"ok":true})");
        usleep(microseconds);
        // Answers already in the pipe outlive the process, so reading on to the end counts those
        // given during the sleep too: 10 awaited and 2 more found make 12.
        kill(id, SIGKILL);
        while (!readLine().empty()) ++answers;
        // Taking the pointer out keeps the destructor from closing the stream a second time.
        const int status = pclose(std::exchange(output, nullptr));
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "it ended by itself";
        return answers;
    }

private:
    // Gives an empty string at the end of the stream, which is how killAfter knows that it has
    // read everything.
    std::string readLine() {
        std::string line;
        for (int c = 0; (c = std::fgetc(output)) != EOF && c != '\n';) line += static_cast<char>(c);
        return line;
    }

    // Null once killAfter has closed it.
    FILE* output;
    pid_t id;
};

class Kills : public RandomTest {
protected:
    /// The same commands give the same run, so a twin that is not killed shows what was committed.
    /// The save must be the twin's after the last answer, or after a frame of the next command.
    void expectNothingLost(const Options& twinOptions, const std::vector<std::string>& script,
                           int answered) {
        // This refers to the live data of the reopened game, so that game must not play on before
        // the comparison.
        const SavedData& found = game->game().services().saved;
        Driver twin(twinOptions);
        for (int done = 0; done < answered; ++done) answerCommand(twin, script.at(done));

        bool matched = false;
        // Set after the replay, so that frames of commands already answered cannot count as a
        // match.
        twin.afterFrame = [&, &saved = twin.game().services().saved] {
            matched |= saved.plain == found.plain && saved.secure == found.secure &&
                       saved.wallet == found.wallet;
        };
        // Covers a kill that came before the next command had changed anything.
        twin.afterFrame();
        answerCommand(twin, script.at(answered));
        EXPECT_TRUE(matched) << "the save is that of no frame since the last answer";
    }

    /// Answers whatever the boot asks until the player can move. Closes adverts, and the screen of
    /// any counter that he was standing at.
    void reachControl() {
        await("control", [&] {
            for (const char* call :
                 {"Init.Gdpr_(1)", "AdvertScreen.Close()", "Manager.PromptOff()",
                  "Manager.LogOff()", "Manager.LeaveW()", "DebrisChecker.Dismiss()"}) {
                if (const auto path = button(call)) game->tap(*path);
            }
            if (button("IntroPanel")) press("IntroPanel");
            if (game->context().service<Input>().shownField() &&
                scene().name() == Game::firstScene) {
                game->type("Ada");
            }
            return game->canMove() || inBattle();
        });
    }

    bool inBattle() { return Battler(*game).inBattle() && scene().name() != "Tutorial"; }

    void expectPlayable() {
        const Referee referee(*game);
        // This and the scene below are read from the save as it was found, before reachControl
        // plays on.
        const bool graduated = number("plain", "Completed") > 0;
        const OutdoorScene* last = outdoorScene(static_cast<int>(number("plain", "Scene")));
        reachControl();
        if (graduated) {
            game->walk("book");
            press("Cont");
            // A saved number that belongs to no outdoor scene gives null, and the story is then
            // expected in "Outside".
            awaitScene(last ? std::string(last->name) : "Outside");
            reachControl();
        }
        game->wait(0.5);
        EXPECT_TRUE(scene().findTagged("Player")->get<WalkingBody>()->grounded());
        EXPECT_TRUE(walksOrFights());
    }

    /// A trainer who was about to challenge the player does so again.
    bool walksOrFights() {
        for (const Vec2 way : {Vec2{0, 1}, Vec2{1, 0}, Vec2{0, -1}, Vec2{-1, 0}}) {
            reachControl();
            if (inBattle()) return Battler(*game).awaitTurn();
            const Vec3 from = playerPosition();
            game->stick(way);
            game->wait(0.5);
            game->stick({0, 0});
            // Without a player in the scene the distance is 0, and the next way is tried.
            if (glm::distance(from, game->state().player.value_or(from)) > 1) return true;
        }
        return false;
    }
};

TEST_F(Kills, LoseNothingAndLeaveTheGamePlayable) {
    const int first = setting("TESSAROON_FIRST_ROUND", 0);
    for (int round = first; round < first + setting("TESSAROON_KILLS", 5); ++round) {
        SCOPED_TRACE(fmt::format("round {}", round));
        beginRound(round);
        // The game is closed before its folder is copied and handed to the child process.
        game.reset();
        const TempFolder twin;
        fs::copy(save.path(), twin.path());
        Options twinOptions = options;
        twinOptions.game.saveFolder = twin.path();

        const bool boots = saveKind == "new" || random.below(0, 6) == 0;
        std::vector<std::string> script{
            fmt::format(R"(["load", "{}"])",
                        boots ? Game::firstScene : outdoorScene(random.below(1, 6))->name)};
        // Far more commands than the answers awaited, so that the script does not run out before
        // the kill and let the process end by itself.
        while (script.size() < 4000)
            script.push_back(fmt::format(R"(["random", 0.5, {}])", random.below(0, 1'000'000)));
        twin.write("script", fmt::format("{}\n", fmt::join(script, "\n")));

        DriveProcess process(options, twin.path() + "/script");
        const int answers = random.below(0, 250);
        const int answered = process.killAfter(answers, random.below(0, 5000));
        game.emplace(options);
        expectNothingLost(twinOptions, script, answered);
        EXPECT_NO_THROW(expectPlayable());
    }
}

}  // namespace
}  // namespace tessaroon
