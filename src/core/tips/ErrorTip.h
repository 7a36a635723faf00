// A message box, which closes when its time is up or its judge says so.
#pragma once

#include <functional>

#include "core/text/Phrase.h"
#include "core/tips/ErrorMessage.h"
#include "engine/Node.h"
#include "engine/widgets/Text.h"

namespace gh {

class ErrorTip : public Component {
public:
    static ErrorTip& Add(Node& parent, ErrorMessage key, const Phrase& words, double seconds);

    ErrorMessage Key() const { return key_; }
    void CloseWhen(std::function<bool()> judge) { judge_ = std::move(judge); }
    // At the first touch after this frame.
    void CloseOnTouch();
    // Lets its key be shown again.
    void Close();
    // The words in the current language's weight: regular for simplified Chinese, bold for every other language.
    void WeighWordsByLanguage();

    void OnFrame() override;

private:
    ErrorMessage key_ = ErrorMessage::None;
    double secondsLeft_ = 0;
    std::function<bool()> judge_;
    Ref<Node> body_;
    Ref<Text> words_;
};

}  // namespace gh
