#pragma once
// What the user changed in the open map and has not written yet: places that the new-city
// wizard added (written by the menu's "keysave") and region codes changed with a right click
// (written by "Комп. карту"). Closing the main window or opening another map asks first.
namespace Модуль1 {

inline bool UnsavedPlaces = false;
inline bool UnsavedRegions = false;

// The places list of the open map (KartaHead.KListGor) and its regions, each written when it
// has changes; they count as saved only once written.
void SavePlaces();
void SaveMapRegions();

// "Сохранить изменения ?" when the open map has unsaved changes. True when the caller may go
// on: nothing to save, "Нет" (the changes are dropped with the map) or "Да" and saved. False on
// "Отмена". A save that fails raises its run-time error, and the caller stops with it.
bool AskToSaveMapChanges();

}  // namespace Модуль1
