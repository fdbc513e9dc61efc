package com.brisquel.game;

import java.io.File;
import java.lang.ref.WeakReference;
import java.nio.file.Files;
import java.util.ArrayList;
import java.util.List;
import java.util.Objects;
import java.util.concurrent.BlockingQueue;
import java.util.concurrent.CompletableFuture;
import java.util.concurrent.LinkedBlockingQueue;
import java.util.concurrent.TimeUnit;

/**
 * A small host app. Usage: java JvmTest.java CASE ASSETS. Run from source, its classes have a loader of their own, as
 * an Android app's do, and a native thread cannot find them by name.
 */
public class JvmTest {
    /** What the game has called, oldest first. */
    static final BlockingQueue<String> calls = new LinkedBlockingQueue<>();
    static final MainActivity main = new MainActivity();
    static final VelmoActivity videos = new VelmoActivity();
    static String dataFolder;
    static String assetFolder;

    public static void main(String[] arguments) throws Exception {
        File folder = Files.createTempDirectory("brisquel-jvm").toFile();
        dataFolder = folder.getPath();
        assetFolder = arguments[1];
        try {
            JvmTest.class.getDeclaredMethod(arguments[0]).invoke(null);
        } finally {
            for (File file : folder.listFiles()) file.delete();
            folder.delete();
        }
    }

    static void playsTheRealLibrary() throws Exception {
        System.loadLibrary("brisquel");
        System.loadLibrary("test_fingers");
        main.IsReviewDone(true);
        main.soundOn();
        main.soundOff();
        main.shareComplate();
        videos.rewardAdShowDone();
        videos.rewardAdShowFailed(2);
        videos.ISWhichAdsRewardLoaded(1);
        expect("", videos.applovinIdSet());

        CompletableFuture<Void> engine = startEngine();
        Runnable tapRate = () -> Fingers.tap(400 / 768f, 46 / 1024f);
        expect("openLink", callAfter(tapRate));
        main.IsReviewDone(false);
        expect("startReviewFlow", callAfter(tapRate));

        Engine.setInBackground(true);
        Thread.sleep(500);
        Fingers.pressBack();
        expect(null, calls.poll(1, TimeUnit.SECONDS));
        Engine.setInBackground(false);
        expect("exitGame", callAfter(Fingers::pressBack));
        engine.get();

        // Android makes the activity anew in a process that lives on, after exitGame or in the background.
        main.IsReviewDone(true);
        engine = startEngine();
        expect("openLink", callAfter(tapRate));
        Engine.stop();
        engine.get();
    }

    /** An activity made anew may start the game at once, while the run that it stopped is still on its way out. */
    static void runsAgainAtOnceAfterStop() throws Exception {
        System.loadLibrary("brisquel");
        System.loadLibrary("test_fingers");
        CompletableFuture<Void> engine = startEngine();
        for (int run = 0; run < 3; ++run) {
            Engine.stop();
            CompletableFuture<Void> earlier = engine;
            engine = startEngine();
            earlier.get();
        }
        main.IsReviewDone(true);
        expect("openLink", callAfter(() -> Fingers.tap(400 / 768f, 46 / 1024f)));
        Engine.stop();
        engine.get();
    }

    static void crossesTheBridgeBothWays() throws Exception {
        System.loadLibrary("test_probe");
        videos.rewardAdShowFailed(2);
        videos.rewardAdShowDone();
        main.soundOff();
        // Stopped before its first frame, the engine only launches, and leaves the game to the probe.
        Engine.stop();
        startEngine().get();
        expect(1, Probe.videoStatus());
        expect(true, Probe.isVideoAvailable());
        expect(0.0001f, Probe.effectsVolume());
        main.soundOn();
        expect(1f, Probe.effectsVolume());
        videos.ISRewardAdsAvalable(false);
        expect(false, Probe.isVideoAvailable());

        MainActivity.answer = true;
        Probe.askForVideo();
        expectCalls("showRewardAd");
        videos.rewardAdShowFailed(1);
        expect(0, Probe.videoStatus());
        videos.rewardAdShowFailed(2);
        expect(2, Probe.videoStatus());
        expect(true, Probe.askFromNativeThread());

        // The second network throws, which must end the request instead of leaving the game waiting.
        MainActivity.answer = false;
        Probe.askForVideo();
        expectCalls("showRewardAd", "ShowrewardUnityAds");
        expect(2, Probe.videoStatus());
        expect(false, Probe.askFromNativeThread());
        expect(true, Probe.missingMethodsReadFalse());

        Probe.vibrate(0.25f);
        expectCalls("vibrate 0.25");
        String text = "Pop \u00e9 \ud83e\udee7";
        Probe.share(text, 1);
        expectCalls("gameImageShare " + text, "0 texts leaked");
        Probe.share("", 200);
        expect("0 texts leaked", new ArrayList<>(calls).get(200));
    }

    static CompletableFuture<Void> startEngine() throws InterruptedException {
        Runnable run = () -> Engine.run(dataFolder, assetFolder, 135, 240);
        CompletableFuture<Void> engine = CompletableFuture.runAsync(run, task -> {
            Thread thread = new Thread(task, "engine");
            thread.setDaemon(true);
            thread.start();
        });
        engine.exceptionally(failure -> {
            calls.add(failure.toString());
            return null;
        });
        // No limit of its own: a game that never starts runs into the test's, which ctest reports.
        expect("initReward on engine", calls.take());
        return engine;
    }

    /** Repeats the input until the game, which ignores it during the splash, answers with a call; as long as it takes. */
    static String callAfter(Runnable input) throws InterruptedException {
        String call = null;
        while (call == null) {
            input.run();
            call = calls.poll(2, TimeUnit.SECONDS);
        }
        return call;
    }

    static void expectCalls(String... expected) {
        List<String> made = new ArrayList<>();
        calls.drainTo(made);
        expect(List.of(expected), made);
    }

    static void expect(Object expected, Object actual) {
        if (!Objects.equals(expected, actual)) throw new AssertionError("expected " + expected + ", got " + actual);
    }
}

class MainActivity {
    static volatile boolean answer;
    static final List<WeakReference<String>> sharedTexts = new ArrayList<>();

    native void IsReviewDone(boolean done);
    native void soundOn();
    native void soundOff();
    native void shareComplate();

    static void initReward() {
        JvmTest.videos.ISRewardAdsAvalable(true);
        JvmTest.calls.add("initReward on " + Thread.currentThread().getName());
    }

    static boolean showRewardAd() {
        JvmTest.calls.add("showRewardAd");
        return answer;
    }

    static void ShowrewardUnityAds() {
        JvmTest.calls.add("ShowrewardUnityAds");
        throw new UnsupportedOperationException("thrown on purpose");
    }

    static boolean internetConnected() {
        return answer;
    }

    static void startReviewFlow() {
        JvmTest.calls.add("startReviewFlow");
    }

    static void exitGame() {
        JvmTest.calls.add("exitGame");
        Engine.stop();
    }

    static void gameImageShare(String text) {
        sharedTexts.add(new WeakReference<>(text));
        JvmTest.calls.add("gameImageShare " + text);
    }

    /** Only a local reference that the game has not released can keep a shared text alive. */
    static void Dummy_Activity_Call() {
        System.gc();
        JvmTest.calls.add(sharedTexts.stream().filter(text -> text.get() != null).count() + " texts leaked");
    }
}

class VelmoActivity {
    native void rewardAdShowDone();
    native void rewardAdShowFailed(int code);
    native void ISRewardAdsAvalable(boolean available);
    native void ISWhichAdsRewardLoaded(int network);
    native String applovinIdSet();
}

class Engine {
    static native void run(String dataFolder, String assetFolder, int width, int height);
    static native void setInBackground(boolean inBackground);
    static native void stop();

    static void vibrate(float seconds) {
        JvmTest.calls.add("vibrate " + seconds);
    }

    static void openLink(String link) {
        JvmTest.calls.add(link.contains(":") ? "openLink" : "openLink with " + link);
    }
}

class Fingers {
    static native void tap(float across, float down);
    static native void pressBack();
}

class Probe {
    static native int videoStatus();
    static native boolean isVideoAvailable();
    static native float effectsVolume();
    static native void askForVideo();
    static native void vibrate(float seconds);
    static native boolean askFromNativeThread();
    static native boolean missingMethodsReadFalse();
    static native void share(String text, int times);
}
