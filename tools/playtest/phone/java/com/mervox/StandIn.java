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
import java.util.TreeMap;
import java.util.TreeSet;
import java.util.stream.Collectors;
import java.util.stream.Stream;

/** The hold of tests and of playtest's phone on the two stand-in classes: what they were asked, and what they answer. */
public final class StandIn {
    /** The message of every fault that Fault plants, by which the game's log tells them from its own. */
    public static final String PLANTED = "a planted fault";

    /** The methods of the two stand-in classes that the game may call. */
    private static final Set<String> methods = Stream.of(UBridge.class, AppActivity.class)
            .flatMap(type -> Arrays.stream(type.getDeclaredMethods()))
            .filter(method -> !Modifier.isNative(method.getModifiers()) && Modifier.isPublic(method.getModifiers()))
            .map(Method::getName)
            .collect(Collectors.toCollection(TreeSet::new));

    private static final List<String> calls = new ArrayList<>();
    private static final Map<String, String> answers = new HashMap<>();
    private static final Set<String> faults = new HashSet<>();
    private static final Map<String, Integer> armed = new HashMap<>();
    private static boolean everyMethodFails = false;
    /** Since the last TakeTally: of each method, how often it was called, and how many of those threw a planted fault. */
    private static final Map<String, int[]> tally = new TreeMap<>();
    private static final List<String> shows = new ArrayList<>();
    private static final List<String> events = new ArrayList<>();
    private static Random chance = new Random(1);

    public static void Reset() {
        calls.clear();
        answers.clear();
        Heal();
        armed.clear();
        tally.clear();
        shows.clear();
        events.clear();
    }

    /**
     * From now on the method answers this. "throw" makes it throw; a question that answers yes or no answers no to
     * "no" and "false", either by chance to "draw", and yes to anything else.
     */
    public static void SetAnswer(String method, String answer) {
        answers.put(known(method), answer);
    }

    /** Seeds the chance that "draw" answers by. */
    public static void SetChance(long seed) { chance = new Random(seed); }

    /** From now on the method throws, or every method of the two classes when it is the empty text. */
    public static void Fault(String method) {
        if (method.isEmpty()) everyMethodFails = true;
        else faults.add(known(method));
    }

    /**
     * The next so many calls of the method throw, whenever they come, besides those that are still to throw; Heal leaves
     * them, Reset ends them.
     */
    public static void FaultNext(String method, int times) {
        known(method);
        if (times > 0) armed.merge(method, times, Integer::sum);
    }

    /** The faults that FaultNext planted and that are still to come: a line each, the method, a tab and the calls. */
    public static String FaultsAhead() {
        return armed.entrySet().stream()
                .sorted(Map.Entry.comparingByKey())
                .map(entry -> entry.getKey() + "\t" + entry.getValue())
                .collect(Collectors.joining("\n"));
    }

    /** The methods of the two stand-in classes that the game may call, one a line. */
    public static String Methods() { return String.join("\n", methods); }

    /** Ends every fault that Fault planted. */
    public static void Heal() {
        faults.clear();
        everyMethodFails = false;
    }

    /** The calls since the last time, one a line, as in "ShowBanner(true, 'Banner')". A line feed in a text is \n. */
    public static String TakeCalls() { return take(calls); }

    /** Since the last time, a line for each method called: its name, a tab, the calls, a tab, those that threw a
     *  planted fault. */
    public static String TakeTally() {
        String taken = tally.entrySet().stream()
                .map(entry -> entry.getKey() + "\t" + entry.getValue()[0] + "\t" + entry.getValue()[1])
                .collect(Collectors.joining("\n"));
        tally.clear();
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
        int[] counts = tally.computeIfAbsent(method, name -> new int[2]);
        ++counts[0];
        Integer left = armed.get(method);
        if (left != null) {
            if (left > 1) armed.put(method, left - 1);
            else armed.remove(method);
        }
        if (everyMethodFails || faults.contains(method) || left != null) {
            ++counts[1];
            throw new IllegalStateException(PLANTED);
        }
        if ("throw".equals(answers.get(method))) throw new IllegalStateException("out of order");
        return answers.get(method);
    }

    /** A question's answer: yes unless told no, or by chance. */
    static boolean yes(String answer) {
        if ("draw".equals(answer)) return chance.nextBoolean();
        return !"no".equals(answer) && !"false".equals(answer);
    }

    static void shown(String kind) { shows.add(kind); }

    static void reached(String eventName, String parameters) {
        events.add(eventName + "\t" + (parameters == null ? "" : parameters));
    }

    private static String known(String method) {
        if (!methods.contains(method))
            throw new IllegalArgumentException("neither stand-in class has a method " + method);
        return method;
    }

    private static String take(List<String> lines) {
        String taken = String.join("\n", lines);
        lines.clear();
        return taken;
    }

    private static String show(Object value) {
        if (!(value instanceof String)) return String.valueOf(value);
        return "'" + ((String) value).replace("\\", "\\\\").replace("\n", "\\n").replace("\r", "\\r") + "'";
    }
}
