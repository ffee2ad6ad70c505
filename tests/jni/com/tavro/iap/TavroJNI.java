package com.tavro.iap;

/** The two mailboxes. */
public final class TavroJNI {
    public static native int getMessage();
    public static native void sendMessage(int code);
    public static native int getEventState();
    public static native String getEventString();
    public static native String getLabelString();
}
