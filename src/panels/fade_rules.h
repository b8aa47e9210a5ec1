#pragma once
// The about panel's fades: one step per 20 ms tick. Pure.

namespace orvelle {

constexpr double kFadeStep = 0.05;
constexpr unsigned kFadeIntervalMs = 20;

struct FadeStep {
    double opacity;
    bool stopTimer;
    bool repaint;
    bool hideWindow;
};

FadeStep fadeInTick(double opacity);
FadeStep fadeOutTick(double opacity);

}  // namespace orvelle
