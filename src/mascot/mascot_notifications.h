#pragma once

#include "mascot/mascot_model.h"

#include <QObject>

// The process-wide requests for one-off mascot actions and the mascot's own
// announcements. Posted and delivered on the main thread; each signal carries
// its object with its type, so a receiver never sees a wrong kind of object.
class MascotNotifications : public QObject
{
    Q_OBJECT
public:
    static MascotNotifications &shared();

    static constexpr const char *triggerEmoteName = "brimlet.triggerEmote";
    static constexpr const char *triggerSlapName = "brimlet.triggerSlap";
    static constexpr const char *botBlinkName = "brimlet.botBlink";
    static constexpr const char *botSetTgEsName = "brimlet.botSetTgEs";
    static constexpr const char *botGulpName = "brimlet.botGulp";
    static constexpr const char *botMorphToName = "brimlet.botMorphTo";
    static constexpr const char *botGreetName = "brimlet.botGreet";
    static constexpr const char *botDizzyName = "brimlet.botDizzy";
    static constexpr const char *greetCompleteName = "brimlet.greetComplete";
    static constexpr const char *greetingHoverName = "brimlet.greetingHover";
    static constexpr const char *greetingInterruptName = "brimlet.greetingInterrupt";

signals:
    void triggerEmote(BotEmote emote);
    void triggerSlap();
    void botBlink();
    void botSetTgEs(double value);
    void botGulp();
    void botMorphTo(double target);
    void botGreet();
    void botDizzy();
    void greetComplete();
    void greetingHover();
    void greetingInterrupt();
};
