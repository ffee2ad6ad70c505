/*
 * Runs the built programs as separate processes and checks the script protocol and the ways to
 * close the game. Script sends one command a line and expects one JSON object back. Its node() and
 * tap() find things on the screen through the `nodes` command, so tests act on what is shown. The
 * data folder belongs to the test, which can read files from it or start a second program on it.
 * Some closing tests fork a bare process instead, to try the signal handling without a game.
 */
#include <json/json.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "desktop/Signals.h"
#include "tests/host/Program.h"
#include "tests/support/GameTest.h"
#include "tests/support/ScreenCases.h"

using testing::HasSubstr;

namespace {

/// Speaks to the real `kelvara-drive`, as an outside script does.
class Script {
public:
    // The language is fixed because tests look for texts such as "Yes", and the clock so that runs
    // do not depend on the day.
    explicit Script(const TempFolder& saves)
        : program("kelvara-drive",
                  {"--data-dir", saves.path(), "--language", "en", "--clock", "1715774400"}) {}

    // A reply that is not a JSON object fails the test but does not stop it.
    Json::Value ask(const std::string& command) {
        const std::string line = program.ask(command);
        Json::Value answer;
        EXPECT_TRUE(Json::Reader().parse(line, answer) && answer.isObject()) << command << ": " << line;
        return answer;
    }

    // For commands with nothing to report, whose reply is an empty object. An error reply fails
    // here and is printed.
    void run(const std::string& command) { EXPECT_EQ(program.ask(command), "{}") << command; }

    /// Null if no node has such a value.
    Json::Value node(const char* field, std::string_view part) {
        const Json::Value answer = ask("nodes");
        for (const Json::Value& node : answer["nodes"]) {
            // Takes the first node whose field contains `part`, so "menu_resume" also finds
            // "menu_resume_disabled".
            if (node[field].asString().find(part) != std::string::npos) return node;
        }
        return {};
    }

    void tap(const Json::Value& node) {
        // A box is x, y, width and height, and the tap goes to its middle: 10, 20, 40, 60 is
        // tapped at 30 50.
        const auto box = [&](int index) { return node["box"][index].asDouble(); };
        run(fmt::format("tap {} {}", box(0) + box(2) / 2, box(1) + box(3) / 2));
    }

    /// The taps on the empty sky dismiss the guide of a first start.
    void reachMenu() {
        // Four seconds take the game past the splash and the logo.
        for (const char* command : {"wait 4", "tap 320 100", "wait 0.5", "tap 320 100", "wait 0.5"})
            run(command);
    }

    void startClassicGame() {
        reachMenu();
        tap(node("picture", "menu_start"));
        run("wait 10");
    }

    Program program;
};

using Driving = GameTest;

/// How long a forked process that catches the closing signals takes to end on `signals` SIGTERMs while it
/// never looks at them, as in a frame that does not end; none if it is still alive after `patience`.
std::optional<std::chrono::duration<double>> closingOfAStuckFrame(int signals,
                                                                  std::chrono::seconds patience) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        // Must come before the signals, as an uncaught SIGTERM would end the process at once. Each
        // kill() to itself is delivered before it returns, so two signals do not merge into one.
        desktop::catchClosingSignals();
        for (int sent = 0; sent < signals; ++sent) kill(getpid(), SIGTERM);
        // pause() returns after each caught signal, hence the loop.
        for (;;) pause();
    }
    for (int status = 0; std::chrono::steady_clock::now() - start < patience;) {
        // Asks without blocking, so that the patience can run out. The process must have died by
        // SIGTERM itself and not have exited.
        if (waitpid(child, &status, WNOHANG) == child) {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
            return std::chrono::steady_clock::now() - start;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // A child that outlasts the patience is killed and reaped, so none is left behind for later
    // tests.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return std::nullopt;
}

TEST_F(Driving, AScriptSeesTapsHearsAndDraws) {
    Script script(saves);
    script.startClassicGame();
    const Json::Value block = script.node("picture", "block_red");
    EXPECT_EQ(block["class"], "Block");
    EXPECT_NEAR(block["box"][2].asDouble(), 64, 1);

    const Json::Value events = script.ask("events");
    EXPECT_THAT(events["sounds"].toStyledString(), HasSubstr("button_start.mp3"));
    EXPECT_THAT(events["analytics"].toStyledString(), HasSubstr("Click classic mode newgame"));
    EXPECT_THAT(events["buttons"].toStyledString(), HasSubstr("menu_start"));
    // The first `events` emptied the lists, so asking again gives four empty ones.
    EXPECT_EQ(script.program.ask("events"), R"({"analytics":[],"buttons":[],"mailbox":[],"sounds":[]})");

    // The name has a space in it, which checks that the rest of the line is taken as one path.
    EXPECT_GT(script.ask("shot " + saves / "a shot.png")["draws"].asInt(), 0);
    EXPECT_THAT(saves.read("a shot.png"), testing::StartsWith("\x89PNG"));
    const Json::Value stats = script.ask("stats");
    EXPECT_GT(stats["objects"].asInt(), 100);
    EXPECT_GT(stats["textureBytes"].asInt(), 0);
    // An empty array is asked for, so a reply without this field would fail as well.
    EXPECT_EQ(stats["missing"], Json::Value(Json::arrayValue));

    script.run("quit");
    const auto outcome = script.program.finish();
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    // The replies have been read one by one, so anything left here would be output that no command
    // asked for.
    EXPECT_EQ(outcome.output, "");
}

TEST_F(Driving, ABadCommandAnswersAnErrorAndChangesNothing) {
    Script script(saves);
    script.run("wait 2.4");
    // Compared with the nodes after all the bad commands. Equality also shows that the game's time
    // does not move between commands, or the animations would differ.
    const Json::Value before = script.ask("nodes");
    // Covers unknown names, missing, extra and malformed arguments, values out of range and a path
    // that cannot be written. The third has a byte that is not valid UTF-8 and a quote, and its
    // answer must still parse as JSON.
    for (const char* command : {"",
                                "dance",
                                "\xff\"",
                                "wait",
                                "wait -1",
                                "wait nan",
                                "wait 1s",
                                "wait 1 2",
                                "tap 1",
                                "tap 1 x",
                                "tap 1 2 3",
                                "move inf 0",
                                "key",
                                "key home",
                                "reply",
                                "reply 6.5",
                                "reply 99999999999",
                                "nodes all",
                                "shot",
                                "shot /no/such/folder.png",
                                "open nothing",
                                "quit now"}) {
        EXPECT_TRUE(script.ask(command)["error"].isString()) << command;
    }
    EXPECT_EQ(script.ask("nodes"), before);
}

TEST_F(Driving, OpenListsScreensAndShowsOneEvenFromTheSplash) {
    Script script(saves);
    EXPECT_THAT(script.ask("open")["screens"].toStyledString(), HasSubstr("\"host-video\""));
    // Sent without any wait before it, so the splash is still up.
    script.run("open host-video");
    // "Card" is also part of "VideoCard", so this finds the card by the general name and then
    // checks which one it is.
    EXPECT_EQ(script.node("class", "Card")["class"], "VideoCard");
}

/// A run for each first screen, which then asks for every listed screen in turn: each is shown or answers an
/// error that leaves the display as it was, and none hangs or breaks the program.
class OpeningAfter : public GameTest, public testing::WithParamInterface<std::string> {};

TEST_P(OpeningAfter, EveryScreenOpensOrAnswersAnErrorThatChangesNothing) {
    Script script(saves);
    script.run("open " + GetParam());
    script.run("wait 2");
    for (const std::string& screen : screenNames()) {
        // Taken anew for each screen, because every one that opens changes the display.
        const Json::Value before = script.ask("nodes");
        const Json::Value answer = script.ask("open " + screen);
        if (answer.isMember("error")) {
            EXPECT_EQ(script.ask("nodes"), before) << screen;
        } else {
            EXPECT_EQ(answer, Json::Value(Json::objectValue)) << screen;
            // Lets the new screen run for a while before the next one is opened over it, so that
            // trouble in its first steps shows too.
            script.run("wait 2");
        }
    }
    script.run("quit");
    const auto outcome = script.program.finish();
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
}

// The list is used here and inside the test, so ten screens would make ten runs that open ten
// each. Names pass through caseName() because gtest takes only letters, digits and underscores,
// and "host-video" has a hyphen.
INSTANTIATE_TEST_SUITE_P(Screens, OpeningAfter, testing::ValuesIn(screenNames()),
                         [](const auto& info) { return caseName(info.param); });

TEST_F(Driving, ConfirmingTheExitQuestionEndsTheProgram) {
    Script script(saves);
    script.reachMenu();
    script.run("key back");
    script.run("wait 1");
    script.tap(script.node("text", "Yes"));
    // No `quit` is sent, so the program has to end by the tap alone.
    EXPECT_EQ(script.program.finish().status, 0);
}

TEST(Closing, TheEndOfInputAndSignalsSaveTheGameAndSucceed) {
    // Zero stands for no signal, and that round closes the input instead. Each round has a folder
    // of its own, so a game saved by one cannot help the next.
    for (const int signal : {0, SIGINT, SIGTERM}) {
        const TempFolder saves;
        Script first(saves);
        first.startClassicGame();
        signal ? first.program.signal(signal) : first.program.closeInput();
        EXPECT_EQ(first.program.finish().status, 0) << signal;

        Script second(saves);
        second.run("wait 4");
        EXPECT_FALSE(second.node("picture", "menu_resume").isNull());
        // Needed beside the line above, which the disabled picture would satisfy too, as its name
        // contains the same words.
        EXPECT_TRUE(second.node("picture", "menu_resume_disabled").isNull()) << signal;
    }
}

TEST(Closing, ASignalEndsAStuckFrameAfterAFewSecondsAndASecondSignalAtOnce) {
    using std::chrono::seconds;
    const auto once = closingOfAStuckFrame(1, seconds(30));
    ASSERT_TRUE(once);
    // The first signal leaves a frame more than two seconds to end by itself. The second must cut
    // that short, and the 30 seconds only bound the test.
    EXPECT_GT(*once, seconds(2));
    const auto twice = closingOfAStuckFrame(2, seconds(30));
    ASSERT_TRUE(twice);
    EXPECT_LT(*twice, seconds(2));
}

TEST(Closing, OnlyTheWatchsOwnAlarmEndsTheProgram) {
    using namespace std::chrono_literals;
    // Tells the parent when the child is set up. The child closes its writer after that, and the
    // read below returns 0 once no writer is left, which is why the parent closes its own first.
    std::array<int, 2> ready{};
    ASSERT_EQ(pipe(ready.data()), 0);
    const pid_t child = fork();
    if (child == 0) {
        desktop::catchClosingSignals();
        // Set by some library of its own accord.
        alarm(1);
        close(ready[1]);
        for (;;) pause();
    }
    close(ready[1]);
    char none = 0;
    EXPECT_EQ(read(ready[0], &none, 1), 0);
    close(ready[0]);
    const auto alive = [&] { return waitpid(child, nullptr, WNOHANG) == 0; };
    kill(child, SIGALRM);
    // Long enough for both alarms, the one just sent and the one that the child set for itself
    // after a second.
    std::this_thread::sleep_for(2s);
    EXPECT_TRUE(alive()) << "an alarm before any closing signal";
    kill(child, SIGTERM);
    std::this_thread::sleep_for(1s);
    kill(child, SIGALRM);
    std::this_thread::sleep_for(1s);
    EXPECT_TRUE(alive()) << "a stray alarm after a closing signal";
    int status = 0;
    // Up to 100 rounds of 0.1 seconds, so the real watch has ten seconds more to end the child.
    for (int tries = 0; tries < 100 && waitpid(child, &status, WNOHANG) == 0; ++tries)
        std::this_thread::sleep_for(100ms);
    // A death by signal gives a status other than zero, so a child that is still running keeps 0
    // and fails the check below.
    if (status == 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << "the watch itself: " << status;
}

TEST(Closing, TheWindowedGameRunsToTheMenuAndASignalClosesItInOrder) {
    const TempFolder saves;
    Program game("kelvara", {"--data-dir", saves.path(), "--size", "160x240", "--verbose"});
    // Waits until the game is up, because a signal during the start would test something else.
    ASSERT_TRUE(game.awaitLog("init finish"));
    game.signal(SIGTERM);
    const auto outcome = game.finish();
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_TRUE(saves.has("advManager.json"));
}

}  // namespace
