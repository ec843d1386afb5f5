# `make package`: a Debian package of everything the install rules install.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME parlivo)
set(CPACK_PACKAGE_VENDOR Tavrinor)
set(CPACK_PACKAGE_CONTACT "${PARLIVO_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "translate the text selected in any program")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://tavrinor.com/apps/)
# The libraries the two programs and their modules link, as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The theme the icon is installed into, with the description Qt reads it by.
set(CPACK_DEBIAN_PACKAGE_DEPENDS hicolor-icon-theme)
# What no linker sees: a Secret Service to keep the key in, Qt's SVG icon
# engine for themes that draw the tray icon as SVG, and Qt's own translations.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gnome-keyring | keepassxc, libqt6svg6, qt6-translations-l10n, tesseract-ocr-eng")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# CPack puts the summary above it and indents it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[Parlivo translates the text you have selected in any program. Select a few
words or a whole paragraph, press one shortcut (Ctrl+Alt+Super+T by default),
and a small card near the pointer shows the translation, ready to copy or to
paste over the original. The clipboard is left as it was.

Translations come from DeepL, with the user's own API key, which Parlivo keeps
in the desktop's keyring. The package also holds parlivo-translate, the same
translation from the command line.]=])

include(CPack)
