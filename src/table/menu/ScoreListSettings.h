#pragma once

#include "platform/ui/Text.h"
#include "table/services/TableScoreList.h"

namespace qv {

// The score-list style row of the settings: Simple, Standard, Alt, and round again. At the table the open score list
// is rebuilt in the new style; in the menu there is none.
class ScoreListSettings : public platform::Component {
public:
    platform::Ref<platform::Text> ListValue;
    platform::Ref<TableScoreList> ScoreListControl;

    void ClickSwitch();
    // A stored value that is no style leaves the label as it is.
    void UpdateValue();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The label alone, as it reads in the current language.
    void DrawValue();
};

} // namespace qv
