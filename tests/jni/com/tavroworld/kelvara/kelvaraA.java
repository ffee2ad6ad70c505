package com.tavroworld.kelvara;

/** Turns test mode on, and answers null to everything else. */
public final class kelvaraA {
    static String getopt(String query) {
        return query.equals("test") ? "comet" : null;
    }
}
