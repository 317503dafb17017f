#pragma once
// The instructions window: the paged dialog that shows an Instructions asset, one page per
// element of a snapping list, with the asset's buttons bound to the actions the opener
// gives. The first button runs the first action; the others page forward and, on the last
// page (or on a one-page dialog, the second action), finish. The actions decide whether
// and how the dialog closes: the window never closes itself.
//
// When it goes away, the window that was uppermost below it when it was created becomes
// the current place again for the navigation analytics.
#include <any>
#include <optional>
#include <vector>

#include "framework/ui/window.h"
#include "platform/content/addressables.h"
#include "platform/localization/localized_text.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "screens/widgets/snap_scroll_list.h"
#include "screens/windows/instructions.h"

namespace ca::zepho::ui {

class InstructionsWindow : public Window {
 public:
  void Awake() override;
  void Init(const std::any& parameter) override;
  void Start() override;
  void OnDestroy() override;

  void InitButtons();
  void OnSelectionChange(engine::GameObject* element);

  // Template settings.
  void SetTitleText(engine::ui::Text* t) { _titleTmPro = t; }
  void SetBodyText(engine::localization::LocalizedText* t) { _textTmPro = t; }
  void SetArrows(engine::GameObject* next, engine::GameObject* previous) {
    _next = next;
    _previous = previous;
  }
  void SetScroller(SnapScrollList* scroller) { _scroller = scroller; }
  void SetInstructionPrefab(engine::content::PrefabAsset prefab) { _instructionPrefab = std::move(prefab); }
  void SetButtons(const std::vector<engine::ui::Button*>& buttons);
  void SetCloseButton(engine::GameObject* close) { _closeButton = close; }

  int _CurrentIndex() const { return _currentIndex; }
  int _QtyOfInstructions() const { return _qtyOfInstructions; }
  bool _IsInit() const { return _isInit; }
  Window* _OldWindow() const { return _oldWindow.get(); }
  const std::vector<engine::Ref<engine::GameObject>>& _Elements() const { return _elements; }

 private:
  void FirstAction();
  void NextAction();
  void RunCallback(size_t index) const;
  static void SetLabel(engine::ui::Button* button, const std::string& label);
  engine::Routine ArrangeWhenReady();

  engine::Ref<engine::ui::Text> _titleTmPro;
  engine::Ref<engine::localization::LocalizedText> _textTmPro;
  engine::Ref<engine::GameObject> _next;
  engine::Ref<engine::GameObject> _previous;
  engine::Ref<SnapScrollList> _scroller;
  engine::content::PrefabAsset _instructionPrefab;
  std::vector<engine::Ref<engine::ui::Button>> _buttons;
  engine::Ref<engine::GameObject> _closeButton;
  std::optional<Instructions::Options> _options;
  std::vector<engine::Ref<engine::GameObject>> _elements;
  engine::Ref<Window> _oldWindow;
  int _currentIndex = 0;
  int _qtyOfInstructions = 0;
  bool _isInit = false;
};

}  // namespace ca::zepho::ui
