#include "core/loading_manager.h"

#include "engine/math.h"
#include "engine/random.h"

void LoadingManager::onCreated() {
  instance = this;
}

void LoadingManager::LoadLevel(const std::string& LoadSceneName,
                               const std::string& UnloadSceneName) {
  if (onLoadStarted) onLoadStarted();
  startTask(LoadAsync(LoadSceneName));
  unloadSceneName = UnloadSceneName;
  loadingSceneName = LoadSceneName;
  if (LoadingWindow) LoadingWindow->setActive(true);
  ShowRandomTip();
}

void LoadingManager::ShowRandomTip() {
  if (TipStrings.empty() || !TipText) return;
  const int index = engine::Random::range(0, static_cast<int>(TipStrings.size()));
  // A tip may be a key of the language tables, so that it follows the chosen language; a plain
  // text (no such key) shows as it is.
  TipText->text = TipStrings[static_cast<std::size_t>(index)];
  TipText->localizationKey = TipText->text;
  TipText->applyLocalization();
}

engine::Task LoadingManager::LoadAsync(std::string sceneName) {
  operation = engine::Scenes::loadInBackground(sceneName, false);
  const auto load = operation;
  while (!load->isDone()) {
    // Activation is held back, so progress stops at 0.9: the bar reads full exactly then.
    if (loadingBar) loadingBar->fillAmount = engine::clamp01(load->progress() / 0.9f);
    if (load->progress() >= 0.9f && LoadButton) LoadButton->interactable = true;
    co_await engine::nextFrame();
  }
}

void LoadingManager::SwitchScene() {
  if (operation) operation->allowActivation(true);
}

void LoadingManager::CancelOperation() {
  engine::Scenes::unloadInBackground(loadingSceneName);
  engine::Scenes::load(unloadSceneName);
}
