package com.mervox;

import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashMap;
import java.util.HashSet;
import java.util.List;
import java.util.Map;
import java.util.Random;
import java.util.Set;
import java.util.stream.Collectors;
import java.util.stream.Stream;

/** The hold of tests and of playtest's phone on the two stand-in classes: what they were asked, and what they answer. */
public final class StandIn {
    /** The message of every fault that Fault plants, by which the game's log tells them from its own. */
    public static final String PLANTED = "a planted fault";

    private static final List<String> calls = new ArrayList<>();
    private static final Map<String, String> answers = new HashMap<>();
    private static final Set<String> faults = new HashSet<>();
    private static boolean everyMethodFails = false;
    private static final List<String> shows = new ArrayList<>();
    private static final List<String> events = new ArrayList<>();
    private static Random chance = new Random(1);

    public static void Reset() {
        calls.clear();
        answers.clear();
        Heal();
        shows.clear();
        events.clear();
    }

    /** The answer "throw" makes the method throw; "no" makes a question answer false, and "draw" either, by chance. */
    public static void SetAnswer(String method, String answer) { answers.put(method, answer); }

    /** Seeds the chance that "draw" answers by. */
    public static void SetChance(long seed) { chance = new Random(seed); }

    /** From now on the method throws, or every method of the two classes when it is the empty text. */
    public static void Fault(String method) {
        if (method.isEmpty()) everyMethodFails = true;
        else faults.add(method);
    }

    /** The methods of the two stand-in classes that the game may call, one a line. */
    public static String Methods() {
        return Stream.of(UBridge.class, AppActivity.class)
                .flatMap(type -> Arrays.stream(type.getDeclaredMethods()))
                .filter(method -> !Modifier.isNative(method.getModifiers()) && Modifier.isPublic(method.getModifiers()))
                .map(Method::getName)
                .sorted()
                .collect(Collectors.joining("\n"));
    }

    /** Ends every fault that Fault planted. */
    public static void Heal() {
        faults.clear();
        everyMethodFails = false;
    }

    /** The calls since the last time, as in: ShowBanner(true, 'Banner') HideBanner() */
    public static String TakeCalls() {
        String taken = String.join(" ", calls);
        calls.clear();
        return taken;
    }

    /** The adverts shown since the last time, "rewarded" or "interstitial", one a line. */
    public static String TakeShows() { return take(shows); }

    /** The analytics events that reached Java since the last time: a line each, the name, a tab and the parameters. */
    public static String TakeEvents() { return take(events); }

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
        if (everyMethodFails || faults.contains(method)) throw new IllegalStateException(PLANTED);
        if ("throw".equals(answers.get(method))) throw new IllegalStateException("out of order");
        return answers.get(method);
    }

    /** A question's answer: yes unless told no, or by chance. */
    static boolean yes(String answer) {
        if ("draw".equals(answer)) return chance.nextBoolean();
        return !"no".equals(answer);
    }

    static void shown(String kind) { shows.add(kind); }

    static void reached(String eventName, String parameters) {
        events.add(eventName + "\t" + (parameters == null ? "" : parameters));
    }

    private static String take(List<String> lines) {
        String taken = String.join("\n", lines);
        lines.clear();
        return taken;
    }

    private static String show(Object value) { return value instanceof String ? "'" + value + "'" : String.valueOf(value); }
}
