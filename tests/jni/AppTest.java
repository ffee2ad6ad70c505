import static java.nio.charset.StandardCharsets.ISO_8859_1;

import com.tavro.engine.Renderer;
import com.tavro.iap.TavroGoogleJNI;
import com.tavro.iap.TavroJNI;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;

/** Plays the part of the app: AppTest LIBRARY ASSETS SCRATCH_FOLDER. */
public final class AppTest {
    private static final int KEY_BACK = 4;
    private static final int KEY_VOLUME_UP = 24;
    private static final int REPLY_HOLD_SPLASH = 384;
    private static final int REPLY_RELEASE_SPLASH = 385;
    private static final int REPLY_FIVE_STARS = 1005;
    private static final int MAILBOX_SHOW_BANNER = 863;
    private static final int TEST_MODE_STARS = 300;

    private static final int[] EMPTY_SKY = {320, 100};
    private static final int[] NEW_GAME_BUTTON = {320, 530};
    private static final int[] LEADERBOARD_BUTTON = {142, 860};
    private static final int[] ACHIEVEMENTS_BUTTON = {320, 860};

    private final Renderer renderer = new Renderer();
    private final Path saves;
    private long frameTime;

    public static void main(String[] arguments) throws Exception {
        System.load(arguments[0]);
        Path scratch = Files.createDirectories(Path.of(arguments[2]));
        AppTest test = new AppTest(Files.createTempDirectory(scratch, "存档🌟"));
        test.launch(arguments[1]);
        test.answersAndRepliesReachTheGame();
        test.missingAndThrowingMethodsDoNoHarm();
        test.analyticsAndCommandsReachJava();
        test.pausingSavesTheGame();
    }

    private AppTest(Path saves) {
        this.saves = saves;
    }

    private void launch(String assets) {
        renderer.nativePause();
        renderer.nativeSetFolders(assets, saves.toString());
        TavroJNI.sendMessage(REPLY_HOLD_SPLASH);
        renderer.nativeInit(640, 960);
        waitSeconds(4);
        TavroJNI.sendMessage(REPLY_RELEASE_SPLASH);
        waitSeconds(3);
        dismissFirstGuide();
        // Were this heeded, the taps below would miss.
        renderer.nativeInit(320, 480);
        expect(!renderer.nativeKey(KEY_VOLUME_UP), "the volume key is left to the system");
    }

    private void dismissFirstGuide() {
        for (int page = 0; page < 2; ++page) {
            tap(EMPTY_SKY);
            waitSeconds(1);
        }
    }

    private void answersAndRepliesReachTheGame() throws Exception {
        Thread other = new Thread(() -> TavroJNI.sendMessage(REPLY_FIVE_STARS));
        other.start();
        other.join();
        waitSeconds(1);
        expect(settingsHold("luckystars", TEST_MODE_STARS + 5), "test mode's stars and five more are stored");
    }

    private void missingAndThrowingMethodsDoNoHarm() {
        tap(LEADERBOARD_BUTTON);
        waitSeconds(2);
        tap(ACHIEVEMENTS_BUTTON);
        waitSeconds(2);
        expect(TavroGoogleJNI.calls.contains("onShowAchievementsRequested"), "the achievements are asked for");
    }

    private void analyticsAndCommandsReachJava() {
        tap(NEW_GAME_BUTTON);
        expect(TavroGoogleJNI.calls.contains("setAnalytics Click classic mode newgame/null"), "an English event");
        expect(TavroJNI.getEventState() == 2 && TavroJNI.getEventState() == 0, "a labelled event, read once");
        expect(TavroJNI.getEventString().equals("点击新游戏"), "the event's Chinese text");
        expect(TavroJNI.getLabelString().equals("1"), "the event's label");
        waitSeconds(10);
        expect(TavroJNI.getMessage() == MAILBOX_SHOW_BANNER && TavroJNI.getMessage() == 0, "a command, read once");
    }

    private void pausingSavesTheGame() {
        renderer.nativePause();
        expect(Files.exists(saves.resolve("save_1.dat")), "the game is saved");
        renderer.nativeResume();
        expect(renderer.nativeKey(KEY_BACK), "the back key is taken");
        waitSeconds(1);
    }

    private void waitSeconds(int seconds) {
        for (int frame = 0; frame < 60 * seconds; ++frame) renderer.nativeUpdate(frameTime += 16_666_667);
    }

    private void tap(int[] pixel) {
        renderer.nativeTouchDown(0, pixel[0], pixel[1]);
        renderer.nativeTouchUp(0, pixel[0], pixel[1]);
    }

    /** In a row of the database a two-byte number follows its key directly. */
    private boolean settingsHold(String key, int value) throws IOException {
        String log = new String(Files.readAllBytes(saves.resolve("settings.db-wal")), ISO_8859_1);
        return log.contains(key + (char) (value >> 8) + (char) (value & 0xFF));
    }

    private static void expect(boolean holds, String what) {
        if (!holds) throw new AssertionError("expected: " + what);
    }
}
