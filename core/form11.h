#pragma once
// The new-city wizard: a small round-cornered window that carries nothing but the movie
// MasterNewObj.swf. The movie holds the pages and the fields; the window answers its words,
// filling the coordinates of the map window's last right click, finding the time zone and, at
// the end, appending the place to the open map's places list.
#include "platform/flash/shockwave_flash.h"
#include "platform/vb/types.h"
#include "platform/win/form.h"

#include <optional>

class Form11 : public win::Form {
    Q_OBJECT
public:
    Form11();

    flash::ShockwaveFlash ShockwaveFlash1{this};

    // A word of the movie, compared in lower case; the arguments are not used.
    void ShockwaveFlash1_FSCommand(const QString& command, const QString& args);

protected:
    void Form_Load() override;

private:
    struct Coordinates {
        vb::Single lon = 0;
        vb::Single lat = 0;
    };

    void FillCoordinates();
    void CheckName();
    // A name that the places list could not keep ("##", a line break) shows in the error box.
    bool NameCanBeSaved();
    void FindZone();
    void AddPlace();
    void StartDrag();

    // The degrees, minutes and seconds of the fields with the signs of their sign variables.
    Coordinates FieldCoordinates() const;
    // The values of the fields, or none after the error box of the step they belong to: the
    // coordinates of a place on the globe, a size that is a whole number, a zone of the world's
    // (-12 to +14 hours).
    std::optional<Coordinates> TakeCoordinates();
    std::optional<vb::Integer> TakeSize();
    std::optional<vb::Integer> TakeZone();
    // True when the sign variable reads 1 under the regional settings (a text that is no number
    // is error 13).
    bool Negative(const QString& signVariable) const;
    // Sets the sign variable to "1" (negative) or "2" and moves its clip to the matching frame.
    void SetSign(const QString& signVariable, const QString& clip, bool negative);
    void ShowError(const QString& text);
};
