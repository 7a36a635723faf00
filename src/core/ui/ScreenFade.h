// A value that fades between 0 and 1 and can pause. Its owner calls Update every frame.
#pragma once

namespace gh {

class ScreenFade {
public:
    enum class FadeStatus { FadeStop, FadePause, FadeIn, FadeOut };

    float Alpha() const { return alpha_; }
    FadeStatus Status() const { return status_; }

    // A fade over the whole range never takes less than a second.
    void FadeIn(float seconds);
    void FadeOut(float seconds);
    void SetFadWuJingeed(float seconds);

    void SetAlpha(float alpha);
    void Stop() { status_ = FadeStatus::FadeStop; }
    void Stop(float alpha);
    void Pause();
    void Proceed();

    void Update(float deltaTime);

private:
    float speed_ = 1;
    float alpha_ = 0;
    FadeStatus status_ = FadeStatus::FadeStop;
    FadeStatus pausedStatus_ = FadeStatus::FadeStop;
};

}  // namespace gh
