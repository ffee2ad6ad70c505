package com.tavro.engine;

/** The entry points through which an app's GL thread runs the game. */
public final class Renderer {
    public native void nativeSetFolders(String assets, String saves);
    public native void nativeInit(int width, int height);
    public native void nativeUpdate(long frameTimeNanos);
    public native void nativeRender();
    public native void nativeTouchDown(int id, float x, float y);
    public native void nativeTouchMove(int id, float x, float y);
    public native void nativeTouchUp(int id, float x, float y);
    public native void nativeTouchCancel(int id, float x, float y);
    public native boolean nativeKey(int keyCode);
    public native void nativePause();
    public native void nativeResume();
}
