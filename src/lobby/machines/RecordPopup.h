// What the two popups of the machine lobby share: a dialog that waits for the server, and then lists award records.
#pragma once

#include <array>
#include <string>

#include "core/ui/Look.h"

namespace gh {

class RecordPopup : public Component {
public:
    bool IsOpen() const { return GetNode().ActiveSelf(); }
    void OnDisable() override;

protected:
    static constexpr Vec2 kSize = {800, 600};
    static constexpr int kRowCount = 5;

    // Hides the dialog, and gives it the list under that heading.
    void BuildList(const look::Dialog& dialog, const Phrase& heading, const Phrase& lastColumn);
    // Shows the dialog, empty and waiting.
    void Open();
    // The reply has come.
    void EndWait();
    // Records beyond the last row are dropped.
    void AddRecord(const std::string& name, const std::string& detail, const std::string& last);

private:
    struct Row {
        Ref<Node> node;
        std::array<Ref<Text>, 3> texts;
    };

    std::array<Row, kRowCount> rows_;
    int filled_ = 0;
};

}  // namespace gh
