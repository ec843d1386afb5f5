#pragma once

namespace parlivo {

// Whether translations are kept and how many, in the user-defaults store.
// Every read asks the store; a missing or unusable value reads as its default.
namespace HistorySettings {

// "keepHistory", on by default.
bool keepHistory();
void setKeepHistory(bool keep);

// "historySize": how many translations are kept, 0 to maxSize, default 200.
// A stored value outside that range reads as its nearest end.
constexpr int defaultSize = 200;
constexpr int maxSize = 5000;
int size();
void setSize(int size);

} // namespace HistorySettings

} // namespace parlivo
