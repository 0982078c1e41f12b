package com.mervox;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.stream.Collectors;

/** The tests' hold on the two stand-in classes: what they were asked, and what they answer. */
public final class StandIn {
    private static final List<String> calls = new ArrayList<>();
    private static final Map<String, String> answers = new HashMap<>();

    public static void Reset() {
        calls.clear();
        answers.clear();
    }

    /** The answer "throw" makes the method throw. */
    public static void SetAnswer(String method, String answer) { answers.put(method, answer); }

    /** The calls since the last time, as in: ShowBanner(true, 'Banner') HideBanner() */
    public static String TakeCalls() {
        String taken = String.join(" ", calls);
        calls.clear();
        return taken;
    }

    /** From another thread, as a phone's advert networks do. */
    public static void Send(String message, String argument) throws InterruptedException {
        Thread sender = new Thread(() -> UBridge.SendMessage("__vexaapplication__", message, argument));
        sender.start();
        sender.join();
    }

    /** Writes down a call of the calling method, and gives its answer. */
    static String note(Object... arguments) {
        String method = new Throwable().getStackTrace()[1].getMethodName();
        calls.add(method + Arrays.stream(arguments).map(StandIn::show).collect(Collectors.joining(", ", "(", ")")));
        if ("throw".equals(answers.get(method))) throw new IllegalStateException("out of order");
        return answers.get(method);
    }

    private static String show(Object value) { return value instanceof String ? "'" + value + "'" : String.valueOf(value); }
}
