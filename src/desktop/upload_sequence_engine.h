#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

class Clock;

// The upload scene's constants: a logical space of 640 x 176 points, origin
// top-left, y down; times are sequence-clock seconds.
namespace USC {
constexpr double W = 640, ISL_H = 176;
constexpr double CARD_X = 10, CARD_Y = 42, CARD_W = 620, CARD_H = 124, CARD_R = 20;
constexpr double REST_X = 140, REST_Y = 104, D_BOX = 62;
// The body follows the cursor only in the card's left part, so that it never
// covers the drop text that starts at TEXT_X.
constexpr double FOLLOW_MIN = 60, FOLLOW_MAX = 150;
constexpr double TEXT_X = 196, TEXT_Y = 94;
constexpr double BAR_X0 = 46, BAR_X1 = 520, BAR_Y = 118;
constexpr double CHOOSE_X = 60, CHOOSE_Y = 101, CHOOSE_D = 62;
constexpr double LOCK_IN = 60, LOCK_OUT = 90;
constexpr double MOUTH_AJAR = 0.2, MOUTH_OPEN = 0.42, MOUTH_MAX = 0.5;
constexpr double T_DROP = 1.95, T_SUCK_START = 2.03, T_SUCK_END = 2.33, T_CLOSE_END = 2.42;
constexpr double T_CHEW1 = 2.6, T_CHEW_END = 2.88, T_SHRINK_END = 3.23;
constexpr double T_BAR_IN = 3.0, T_PROG_START = 3.25;
constexpr double DT = 1.0 / 240.0;
constexpr double ENTRY_T_REF = T_DROP - 0.4;
} // namespace USC

struct USSpring
{
    double v = 0;
    double vel = 0;
    void step(double target, double response, double damping, double dt);
};

struct USSimState
{
    double t = 0;
    USSpring bx{USC::REST_X, 0};
    USSpring by{USC::REST_Y, 0};
    double tilt = 0;
    USSpring mouth{0, 0};
    bool locked = false;
    double lockAt = -9;
    double entered = -9;
};

enum class USEyeShape { pill, cup, content };

struct USMouthRect
{
    double x = 0, y = 0, w = 0, h = 0;
};

struct USFrame
{
    double t = 0;
    double cursorX = 600;
    double cursorY = 280;
    double morph = 0;
    double x = 140;
    double y = 104;
    double d = 62;
    double sx = 1;
    double sy = 1;
    double tilt = 0;
    double hop = 0;
    double mouth = 0;
    USMouthRect mouthRect;
    USEyeShape eye = USEyeShape::pill;
    double lookX = 0;
    double lookY = 0;
    bool fileVisible = true;
    double suck = 0;
    bool zoneOver = false;
    double zoneAlpha = 1;
    double textAlpha = 1;
    double barReveal = 0;
    double barAlpha = 0;
    double progress = 0;
    double flash = 0;
    double check = 0;
    double greenWash = 0;
    double chooseAlpha = 0;
    double uploadDuration = 2.4;
    double progEnd = 5.65;
    double growStart = 5.9;
    double growEnd = 6.35;
};

double usEOut(double x);
double usEIn(double x);
double usEInOut(double x);
double usEBack(double x);
double usSeg(double x, double a, double b);
double usLerp(double a, double b, double k);
double usSqueezeY(double x);
double usSqueezeX(double x);
double usProgressCurve(double p);
double usProgressAt(double x, double progStart, double progEnd);

// The upload scene for any instant: drag enter, cursor reports and the drop
// drive it; a small spring simulation advances in fixed steps of 1/240 s up
// to the instant asked for. It owns no timer. Main thread only.
class UploadSequenceEngine
{
public:
    // Wall time comes from the clock (Clock::system() when null).
    explicit UploadSequenceEngine(Clock *clock = nullptr);

    static UploadSequenceEngine &shared();

    double uploadDuration = 2.4;
    // A sequence is running; readers show the scene only while it is.
    bool isActive() const { return m_isActive; }
    // Told of every change of isActive(); the island follows it.
    using ActiveObserver = std::function<void(bool)>;
    std::uint64_t addActiveObserver(ActiveObserver observer);
    void removeActiveObserver(std::uint64_t token);
    double cursorX = 600;
    double cursorY = 280;

    double progEnd() const { return USC::T_PROG_START + uploadDuration; }
    double growStart() const { return progEnd() + 0.25; }
    double growEnd() const { return progEnd() + 0.7; }

    void enterZone(double x, double y);
    void updateCursor(double x, double y);
    void exitZone() {}
    void performDrop(double uploadDuration);
    void deactivate();

    // Wall-clock seconds of the engine's clock.
    double now() const;
    double tRef(double wallSeconds) const;
    USFrame frame(double wallSeconds);
    const USSimState &sim() const { return m_sim; }

private:
    void setActive(bool on);
    void simulateTo(double target);
    void stepOnce(double dt);
    USFrame computeFrame(double t) const;

    Clock *m_clock;
    bool m_isActive = false;
    std::uint64_t m_nextObserver = 0;
    std::map<std::uint64_t, ActiveObserver> m_observers;
    double m_entryWallTime = 0;
    std::optional<double> m_dropWallTime;
    USSimState m_sim;
    double m_prevCursorX = 600;
    double m_prevCursorY = 280;
    double m_prevCursorTime = 0;
    double m_cursorSpeed = 0;
};
