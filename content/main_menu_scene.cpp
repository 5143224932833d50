/*
 * Assembles the main menu scene and defines the builders that its pieces share for buttons, labels
 * and dialogs. The recipe creates the controller and the canvas, then passes one Build through the
 * pieces, whose order decides both what is drawn on top and which fields are ready for the next
 * piece. Each menuButton gets a press cue before its actions, and those that lead back are
 * recorded in the Build. At the end the recorded buttons are sorted topmost first and given to the
 * controller.
 */
#include <algorithm>
#include <stdexcept>

#include "content/build_list.h"
#include "content/loading_window.h"
#include "content/main_menu_parts.h"
#include "content/menu_data.h"
#include "content/promo_widgets.h"
#include "content/ui_cues.h"
#include "content/ui_kit.h"
#include "core/scene_names.h"

namespace content {

namespace main_menu {

std::function<void()> show(engine::SceneObject& object, bool visible) {
  // The reference is checked at the press, so an object destroyed in the meantime is skipped.
  engine::Ref<engine::SceneObject> target(object);
  return [target, visible] {
    if (target) target->setActive(visible);
  };
}

void bindButton(engine::SceneObject& parent, const std::string& name,
                std::function<void()> action) {
  engine::SceneObject* object = parent.findPath(name);
  engine::Button* b = object ? object->component<engine::Button>() : nullptr;
  // Fails while the scene is being built, so a renamed button shows up at once and not as a press
  // that does nothing.
  if (!b) throw std::logic_error("the menu scene has no button " + parent.name() + "/" + name);
  b->addListener(std::move(action));
}

engine::TextLabel& localizedLabel(engine::SceneObject& parent, const std::string& name,
                                  const std::string& key, engine::Vec2 position, engine::Vec2 size,
                                  float fontSize) {
  // The text starts empty because the key set below decides what is shown.
  engine::TextLabel& text = label(parent, name, "", position, size, fontSize);
  text.localizationKey = key;
  return text;
}

namespace {
// A notice's OK dismisses it, so the back key closes a notice before the panel under it.
bool isBackButton(const std::string& name, const std::string& key) {
  // The close cross has no key, so it is recognised by its name; renaming it would drop it from
  // the back key's list.
  return key == "common.back" || key == "common.no" || key == "common.ok" || name == "CloseButton";
}

// Going back or closing a panel sounds unlike going on.
std::function<void()> pressCue(Build& build, const std::string& name, const std::string& key) {
  // The cues are looked up once, when the button is built, not at each press.
  if (isBackButton(name, key) && build.cues) return call(*build.cues, &UiCues::Back);
  return call(build.menu, &Menu_Manager::ClickSound);
}

void collectInDrawOrder(engine::SceneObject& object,
                        const std::vector<engine::SceneObject*>& wanted,
                        std::vector<engine::Ref<engine::SceneObject>>& found) {
  // A parent is visited before its children and siblings in their order, which is the order of
  // drawing. Hidden objects are visited too, so buttons of closed panels are also listed.
  if (std::find(wanted.begin(), wanted.end(), &object) != wanted.end()) found.emplace_back(object);
  for (std::size_t i = 0; i < object.childCount(); ++i)
    collectInDrawOrder(object.child(i), wanted, found);
}

// Topmost first: a dialog drawn over a panel closes before the panel under it.
std::vector<engine::Ref<engine::SceneObject>> topmostFirst(Build& build) {
  // For a panel's back button A and the No button B of a dialog drawn over it, the walk finds A, B
  // and the reversal gives B, A.
  std::vector<engine::Ref<engine::SceneObject>> found;
  collectInDrawOrder(build.canvas, build.backButtons, found);
  std::reverse(found.begin(), found.end());
  return found;
}
}  // namespace

engine::Button& menuButton(Build& build, engine::SceneObject& parent, const std::string& name,
                           const std::string& key, engine::Vec2 position, engine::Vec2 size,
                           std::vector<std::function<void()>> actions, Tone tone) {
  engine::Button& b = button(parent, name, "", position, size, tone);
  // Without a key no "Text" child is made, which leaves the button free for an icon or the
  // caller's own children.
  if (!key.empty())
    localizedLabel(b.object(), "Text", key, {0, 0}, {size.x - 2 * theme::kSpacing, size.y},
                   theme::buttonTextSize(size.y));
  b.addListener(pressCue(build, name, key));
  // This records the order of creation; topmostFirst later replaces it with the order of drawing.
  if (isBackButton(name, key)) build.backButtons.push_back(&b.object());
  for (auto& action : actions) b.addListener(std::move(action));
  return b;
}

engine::Button& menuIconButton(Build& build, engine::SceneObject& parent, const std::string& name,
                               Icon shown, const std::string& key, engine::Vec2 position,
                               engine::Vec2 size, std::vector<std::function<void()>> actions,
                               Tone tone) {
  return leadWithIcon(
      menuButton(build, parent, name, key, position, size, std::move(actions), tone), shown);
}

engine::SceneObject& dialog(engine::SceneObject& parent, const std::string& name,
                            const std::string& titleKey, engine::Vec2 boxSize) {
  // This layer starts hidden and the box inside it does not, so switching the layer switches the
  // whole dialog. Callers that get the box reach the layer through its parent().
  engine::SceneObject& dim = shade(parent, name, false);
  showTransition(dim, false);
  engine::SceneObject& box = panel(dim, "Box", {0, 0}, boxSize);
  showTransition(box);
  // Leaves 80 units free on each side, enough for the close cross, which takes up the outer 64.
  localizedLabel(box, "Title", titleKey, {0, boxSize.y / 2 - 48}, {boxSize.x - 160, 56},
                 theme::kHeadingSize);
  return box;
}

engine::SceneObject& choiceMark(engine::SceneObject& button, const std::string& name,
                                engine::Vec2 size) {
  // Reaches 4 units past the button on each side, so a 400 by 256 card gets a 408 by 264 ring. It
  // starts hidden, and the caller activates the mark of the chosen button.
  engine::SceneObject& mark = box(button, name, {0, 0}, size + 8.0f, engine::Color::clear(),
                                  theme::kButtonRadius + 4, false);
  auto& style = mark.component<engine::Image>()->style;
  style.outlineWidth = 3;
  style.outlineColor = theme::kPrimary;
  return mark;
}

engine::Button& closeCross(Build& build, engine::SceneObject& box, engine::Vec2 boxSize,
                           std::vector<std::function<void()>> actions) {
  const float side = 48;
  // Keeps 16 units between the cross and the edges: in a 640 by 304 box its centre is at (280,
  // 112).
  const engine::Vec2 corner{boxSize.x / 2 - side / 2 - 16, boxSize.y / 2 - side / 2 - 16};
  return menuIconButton(build, box, "CloseButton", Icon::Close, "", corner, {side, side},
                        std::move(actions), Tone::Neutral);
}

}  // namespace main_menu

engine::SceneRecipe mainMenuScene() {
  using namespace main_menu;
  return {SceneNames::kMainMenu, {[](engine::Scene& scene) {
            installStringTables();
            engine::SceneObject& managerObject = scene.createObject("MenuManager");
            Menu_Manager& menu = managerObject.addComponent<Menu_Manager>();
            engine::SceneObject& root = canvas(scene, "Canvas");
            // Lives just for the length of this function, so a listener must capture the objects
            // it needs and never the Build itself.
            Build build{scene, menu, root};
            addShowroom(build);
            // Before the first panel with buttons, because they take their cues from the Build as
            // they are made.
            addSounds(build);
            addMainPanel(build);
            // Needs the main panel and its play button from the call above.
            addModePanel(build);
            addLevelSelection(build);
            addGarage(build);
            applyRememberedPaint(build);
            addSettings(build);
            addTopBar(build);
            addDialogs(build);
            addOverlays(build);
            LoadingManager& loading = addLoadingWindow(root);
            // One video handler serves the loading window, the home panel and the full-screen
            // promotion, so it has to exist before the last two.
            VideoCrossPromotionHandler& video = loadingPromotion(loading);
            addHomePromotion(*build.mainPanel, video);
            addMoreAppsCard(*build.mainPanel);
            addNativeAdsCard(*build.menu.LevelSelectionPanel);
            // Last, so that it covers everything when it plays.
            addFullScreenPromotion(root, video);
            // Has to stay at the end: a button made later would be missing from the list, and a
            // panel added later could change which one is on top.
            menu.BackButtons = topmostFirst(build);
          }}};
}

}  // namespace content
