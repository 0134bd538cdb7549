# Each subsystem folder src/<name>/ holds code without widgets (a static
# library <name>_core, Qt Core at most); its ui/ subfolder holds windows and
# anything that needs Qt Gui, all gathered into the one "windows" library.
set(ZUZEZIZU_SUBSYSTEMS platform settings pyramid chambers moon)
