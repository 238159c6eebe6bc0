/*
 * Holds the table that drives the picture generator: each row is drawn and saved under its own
 * name, and the names are listed in the resource description in table order. The glyph string
 * selects the drawing code, while the file name also selects the colour unless the row fixes one.
 * Normal and pressed looks are therefore separate rows that often differ in nothing but the
 * suffix. The remaining fields control how the glyph is placed and whether something is drawn
 * behind it.
 */
#pragma once
// Every picture of the touch screen: file name, size in pixels and what is drawn.
// Suffixes choose the colour: none grey, "_c"/"_h" blue (pressed, highlighted),
// "_d" disabled grey, "_n" off grey; "top_" pictures are white for the dark
// status strip.
#include <QtCore/QtGlobal>

// Rows are filled by position, so the order of these fields is part of the table's format.
// Trailing fields may be left out and take their defaults, but an earlier one cannot be skipped: a
// row that fixes its colour must also spell out scale and plate, as in 0.8, false, "#3993fa".
struct IconSpec {
    // Serves as output file name, resource alias and input to the colour rule, so renaming a
    // picture can also recolour it. The rule looks at the name without its extension: "Back_c.png"
    // is judged as "Back_c". Endings outside the rule, such as "_s", give the normal grey.
    const char *name;
    // For a glyph picture, width and height set the canvas and the glyph is centred in it. The
    // glyph keeps its proportions because its square is sized from the shorter side alone.
    int width;
    int height;
    // Must be a key of the map in drawGlyph, or one of the names handled before it: "background",
    // "switch-on" and "switch-off". An unknown name in an icon row ends the generator with an
    // error, which stops the build instead of leaving a blank picture.
    const char *glyph;
    // Example: a 126x97 picture at 0.7 gets a glyph square of 97 * 0.7 = 67.9 pixels. A value of
    // 1.0 lets the square touch both edges of the shorter side. The two switch glyphs do not use
    // it, as they are laid out from the picture's full size.
    qreal scale = 0.8;         // share of the shorter side the glyph fills
    // The plate fills the whole picture apart from its rounded corners, whatever the scale is. Its
    // tint follows the "_c" and "_h" endings even when the glyph colour is fixed.
    bool plate = false;        // rounded white plate behind the glyph
    // Wins over prefix and suffix alike. "time_b.png" needs it because "_b" is no known ending,
    // and "Yes_c.png" needs it to get a darker blue than the usual pressed one. "Abort.png" is
    // fixed red while "Abort_c.png" leaves this null and so turns blue when pressed.
    const char *colour = nullptr;  // fixed glyph colour instead of the suffix rule
};

// The strings are literals, so the pointers stay valid for the whole run. To add a picture, add a
// row for each state it needs, reusing a glyph name where the shape is the same. A new shape also
// needs an entry in drawGlyph. Names and glyphs are read as Latin-1, and spaces are allowed in
// names, as in "USB Stick.png".
static const IconSpec kIcons[] = {
    // Window backgrounds
    {"bg.png", 240, 320, "background"},
    {"bg1.png", 240, 320, "background"},
    {"Ethernet_bg.png", 240, 290, "background"},
    {"Update_bg.png", 240, 290, "background"},
    // Home screen
    {"Build.png", 126, 97, "cube", 0.7}, {"Build_c.png", 126, 97, "cube", 0.7},
    {"Filament.png", 126, 97, "spool", 0.7}, {"Filament_c.png", 126, 97, "spool", 0.7},
    {"Tools.png", 126, 97, "wrench", 0.7}, {"Tools_c.png", 126, 97, "wrench", 0.7},
    // Status strip
    {"top_WiFi.png", 30, 30, "wifi", 0.7}, {"top_WiFiNoNetwork.png", 30, 30, "wifi-none", 0.7},
    {"top_Hotspot.png", 30, 30, "hotspot", 0.7}, {"top_Ethernet.png", 30, 30, "ethernet", 0.7},
    {"top_EthernetNoNetwork.png", 30, 30, "ethernet-none", 0.7}, {"top_USB.png", 30, 30, "usb", 0.7},
    {"top_camera.png", 30, 30, "camera", 0.7}, {"top_Preheat_1.png", 30, 30, "thermo1", 0.75},
    {"top_Preheat_2.png", 30, 30, "thermo2", 0.75}, {"top_Preheat_3.png", 30, 30, "thermo3", 0.75},
    {"top_plimmcloud.png", 30, 30, "brand-plimm", 0.8}, {"top_polarcloud.png", 30, 30, "brand-polar", 0.8},
    {"top_myminifactory.png", 30, 30, "brand-mmf", 0.8},
    // Cloud selection
    {"plimmcloud.png", 54, 54, "brand-plimm", 0.8}, {"plimmcloud_c.png", 54, 54, "brand-plimm", 0.8},
    {"polarcloud.png", 54, 54, "brand-polar", 0.8}, {"polarcloud_c.png", 54, 54, "brand-polar", 0.8},
    {"myminifactory.png", 54, 54, "brand-mmf", 0.8},
    // Navigation
    {"Back.png", 32, 32, "back"}, {"Back_c.png", 32, 32, "back"},
    {"Previous.png", 32, 32, "chevron-left", 0.6}, {"Previous_c.png", 32, 32, "chevron-left", 0.6},
    {"Previous_d.png", 32, 32, "chevron-left", 0.6},
    {"Next.png", 32, 32, "chevron-right", 0.6}, {"Next_c.png", 32, 32, "chevron-right", 0.6},
    {"Next_d.png", 32, 32, "chevron-right", 0.6},
    {"Up.png", 32, 32, "chevron-up", 0.6}, {"Up_c.png", 32, 32, "chevron-up", 0.6},
    {"Down.png", 32, 32, "chevron-down", 0.6}, {"Down_c.png", 32, 32, "chevron-down", 0.6},
    // Switches
    {"ON.png", 72, 44, "switch-on"}, {"OFF.png", 72, 44, "switch-off"},
    // Tools menu
    {"Network.png", 68, 68, "globe", 0.6}, {"Network_c.png", 68, 68, "globe", 0.6},
    {"Preheat.png", 68, 68, "thermo", 0.6}, {"Preheat_c.png", 68, 68, "thermo", 0.6},
    {"Setting.png", 68, 68, "gear", 0.6}, {"Setting_c.png", 68, 68, "gear", 0.6},
    {"About.png", 68, 68, "info", 0.6}, {"About_c.png", 68, 68, "info", 0.6},
    // Settings menu
    {"Printer_status.png", 44, 44, "bars"}, {"Printer_status_c.png", 44, 44, "bars"},
    {"language.png", 44, 44, "globe"}, {"language_c.png", 44, 44, "globe"},
    {"calibration.png", 44, 44, "grid"}, {"calibration_c.png", 44, 44, "grid"},
    {"home.png", 44, 44, "house"}, {"home_c.png", 44, 44, "house"},
    {"manual_control.png", 44, 44, "jog"}, {"manual_control_c.png", 44, 44, "jog"},
    {"camera.png", 44, 44, "camera"}, {"camera_c.png", 44, 44, "camera"},
    {"filament_detection.png", 44, 44, "spool", 0.8, false, "#3993fa"},
    {"filament_detection_n.png", 44, 44, "spool"},
    {"light.png", 44, 44, "bulb-on", 0.8, false, "#3993fa"}, {"light_n.png", 44, 44, "bulb-off"},
    {"buzzer_up.png", 44, 44, "bell-up", 0.8, false, "#3993fa"}, {"buzzer_down.png", 44, 44, "bell-down"},
    {"Factory_settings.png", 44, 44, "reset"}, {"Factory_settings_c.png", 44, 44, "reset"},
    {"upgrade.png", 44, 44, "upgrade"}, {"upgrade_c.png", 44, 44, "upgrade"},
    {"nozzle_check.png", 44, 44, "nozzle-check"}, {"nozzle_check_c.png", 44, 44, "nozzle-check"},
    {"leveling_adjust.png", 44, 44, "grid-adjust"}, {"leveling_adjust_c.png", 44, 44, "grid-adjust"},
    {"nozzle.png", 44, 44, "nozzle-temp"}, {"nozzle_c.png", 44, 44, "nozzle-temp"},
    // Status page
    {"status-Extruder.png", 50, 50, "nozzle", 0.7}, {"status-Platform.png", 50, 50, "platform", 0.7},
    {"status-Filament.png", 50, 50, "spool", 0.7},
    // Storage chooser and file lists
    {"Internal Memory.png", 60, 60, "chip", 0.8, false, "#3993fa"},
    {"USB Stick.png", 60, 60, "stick", 0.8, false, "#3993fa"},
    {"Folder.png", 32, 32, "folder", 0.9}, {"G_File.png", 32, 32, "gfile", 0.9},
    {"Select.png", 24, 24, "ring"}, {"Select_h.png", 24, 24, "check-badge"},
    {"Start.png", 40, 40, "play-badge", 0.8, false, "#2fb36b"},
    {"cancel.png", 40, 40, "cross", 0.6}, {"cancel_c.png", 40, 40, "cross", 0.6},
    {"delete.png", 40, 40, "trash", 0.6}, {"delete_c.png", 40, 40, "trash", 0.6},
    {"copy.png", 40, 40, "copy", 0.6}, {"copy_c.png", 40, 40, "copy", 0.6},
    // File page
    {"model_build.png", 70, 40, "play", 0.6, true}, {"model_build_c.png", 70, 40, "play", 0.6, true},
    {"model_copy.png", 70, 40, "copy", 0.6, true}, {"model_copy_c.png", 70, 40, "copy", 0.6, true},
    {"model_delete.png", 70, 40, "trash", 0.6, true}, {"model_delete_c.png", 70, 40, "trash", 0.6, true},
    {"time.png", 16, 16, "clock", 0.95}, {"filament_s.png", 16, 16, "spool", 0.95},
    // Printing screen, in-print menu, print details
    {"Pause.png", 44, 44, "pause", 0.7, true}, {"Pause_c.png", 44, 44, "pause", 0.7, true},
    {"Resume.png", 44, 44, "play", 0.7, true}, {"Resume_c.png", 44, 44, "play", 0.7, true},
    {"Abort.png", 44, 44, "stop", 0.7, true, "#e5534b"}, {"Abort_c.png", 44, 44, "stop", 0.7, true},
    {"More.png", 44, 44, "dots", 0.7, true}, {"More_c.png", 44, 44, "dots", 0.7, true},
    {"Extruder_s.png", 16, 16, "nozzle", 0.95}, {"Platform_s.png", 16, 16, "platform", 0.95},
    {"moredetails.png", 44, 44, "list", 0.7, false, "#3993fa"}, {"moredetails_n.png", 44, 44, "list", 0.7},
    {"morefilament.png", 44, 44, "spool", 0.7, false, "#3993fa"}, {"morefilament_n.png", 44, 44, "spool", 0.7},
    {"morelighton.png", 44, 44, "bulb-on", 0.7, false, "#3993fa"}, {"morelightoff.png", 44, 44, "bulb-off", 0.7},
    {"time_b.png", 16, 16, "clock", 0.95, false, "#3993fa"}, {"time_r.png", 16, 16, "clock", 0.95, false, "#e5534b"},
    // Temperature pages
    {"Plus.png", 36, 36, "plus", 0.6, true}, {"Plus_c.png", 36, 36, "plus", 0.6, true},
    {"Minus.png", 36, 36, "minus", 0.6, true}, {"Minus_c.png", 36, 36, "minus", 0.6, true},
    // Filament pages
    {"Load.png", 68, 68, "load", 0.7}, {"Load_c.png", 68, 68, "load", 0.7},
    {"Unload.png", 68, 68, "unload", 0.7}, {"Unload_c.png", 68, 68, "unload", 0.7},
    {"manualload.png", 68, 68, "manualload", 0.7}, {"Extruder.png", 68, 68, "nozzle", 0.7},
    // Jog page
    {"u.png", 50, 50, "arrow-up", 0.6, true}, {"u_h.png", 50, 50, "arrow-up", 0.6, true},
    {"d.png", 50, 50, "arrow-down", 0.6, true}, {"d_h.png", 50, 50, "arrow-down", 0.6, true},
    {"l.png", 50, 50, "arrow-left", 0.6, true}, {"l_h.png", 50, 50, "arrow-left", 0.6, true},
    {"r.png", 50, 50, "arrow-right", 0.6, true}, {"r_h.png", 50, 50, "arrow-right", 0.6, true},
    {"f.png", 50, 50, "arrow-front", 0.6, true}, {"f_h.png", 50, 50, "arrow-front", 0.6, true},
    {"b.png", 50, 50, "arrow-back", 0.6, true}, {"b_h.png", 50, 50, "arrow-back", 0.6, true},
    // Nozzle choice
    {"nozzle1.png", 60, 60, "nozzle-small", 0.8}, {"nozzle2.png", 60, 60, "nozzle-large", 0.8},
    {"selectOk.png", 24, 24, "check-badge", 0.9, false, "#3993fa"},
    // Communication mode and networks
    {"WiFi.png", 68, 68, "wifi", 0.6}, {"WiFi_c.png", 68, 68, "wifi", 0.6},
    {"Hotspot.png", 68, 68, "hotspot", 0.6}, {"Hotspot_c.png", 68, 68, "hotspot", 0.6},
    {"Ethernet.png", 68, 68, "ethernet", 0.6}, {"Ethernet_c.png", 68, 68, "ethernet", 0.6},
    {"cloud.png", 68, 68, "cloud", 0.6}, {"cloud_c.png", 68, 68, "cloud", 0.6},
    {"WiFi_01.png", 24, 17, "wifi1", 1.0}, {"WiFi_02.png", 24, 17, "wifi2", 1.0},
    {"WiFi_03.png", 24, 17, "wifi3", 1.0}, {"WiFi_04.png", 24, 17, "wifi4", 1.0},
    {"WiFi_01_lock.png", 24, 17, "wifi1-lock", 1.0}, {"WiFi_02_lock.png", 24, 17, "wifi2-lock", 1.0},
    {"WiFi_03_lock.png", 24, 17, "wifi3-lock", 1.0}, {"WiFi_04_lock.png", 24, 17, "wifi4-lock", 1.0},
    {"OK.png", 24, 24, "check"},
    {"show.png", 24, 24, "eye", 0.9}, {"hide.png", 24, 24, "eye-off", 0.9},
    // Cloud choice
    {"plimmcloud.png", 90, 60, "brand-plimm", 0.9}, {"plimmcloud_c.png", 90, 60, "brand-plimm", 0.9},
    {"polarcloud.png", 90, 60, "brand-polar", 0.9}, {"polarcloud_c.png", 90, 60, "brand-polar", 0.9},
    {"myminifactory.png", 90, 60, "brand-mmf", 0.9},
    // Camera page
    {"autoidling.png", 72, 44, "idle", 0.8}, {"autoprinting.png", 72, 44, "printing", 0.8},
    {"camera_select.png", 32, 32, "camera-select"}, {"camera_select_c.png", 32, 32, "camera-select"},
    {"manualCameraYES.png", 72, 44, "camera-yes", 0.9}, {"manualCameraNO.png", 72, 44, "camera-no", 0.9},
    {"manualUpanYES.png", 72, 44, "usb-ok", 0.9}, {"manualUpanNO.png", 72, 44, "usb-no", 0.9},
    // On-screen keyboard
    {"Cap.png", 42, 42, "cap", 0.55, true}, {"Cap_h.png", 42, 42, "cap", 0.55, true},
    {"space.png", 42, 42, "space", 0.6, true}, {"space_c.png", 42, 42, "space", 0.6, true},
    {"k_delete2.png", 42, 42, "backspace", 0.6, true},
    {"Yes.png", 34, 34, "check-badge", 0.9, false, "#3993fa"}, {"Yes_c.png", 34, 34, "check-badge", 0.9, false, "#1f6fc9"},
};
