<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="common.bytes.zero">
        <source>common.bytes.zero</source>
        <translation>Cero KB</translation>
    </message>
    <message id="common.bytes.one">
        <source>common.bytes.one</source>
        <translation>1 byte</translation>
    </message>
    <message id="common.bytes.count">
        <source>common.bytes.count</source>
        <translation>%1 bytes</translation>
    </message>
    <message id="common.bytes.unit.KB">
        <source>common.bytes.unit.KB</source>
        <translation>KB</translation>
    </message>
    <message id="common.bytes.unit.MB">
        <source>common.bytes.unit.MB</source>
        <translation>MB</translation>
    </message>
    <message id="common.bytes.unit.GB">
        <source>common.bytes.unit.GB</source>
        <translation>GB</translation>
    </message>
    <message id="common.bytes.unit.TB">
        <source>common.bytes.unit.TB</source>
        <translation>TB</translation>
    </message>
    <message id="common.bytes.unit.PB">
        <source>common.bytes.unit.PB</source>
        <translation>PB</translation>
    </message>
    <message id="common.bytes.unit.EB">
        <source>common.bytes.unit.EB</source>
        <translation>EB</translation>
    </message>
    <message id="module.junk.name">
        <source>module.junk.name</source>
        <translation>Archivos basura del sistema</translation>
    </message>
    <message id="module.junk.description">
        <source>module.junk.description</source>
        <translation>Cachés y registros que las apps vuelven a generar solas</translation>
    </message>
    <message id="module.duplicates.name">
        <source>module.duplicates.name</source>
        <translation>Archivos duplicados</translation>
    </message>
    <message id="module.duplicates.description">
        <source>module.duplicates.description</source>
        <translation>Archivos grandes idénticos en tus carpetas de documentos y multimedia</translation>
    </message>
    <message id="module.appUninstaller.name">
        <source>module.appUninstaller.name</source>
        <translation>Desinstalador de apps</translation>
    </message>
    <message id="module.appUninstaller.description">
        <source>module.appUninstaller.description</source>
        <translation>Elimina apps junto con sus restos</translation>
    </message>
    <message id="module.photoLibrary.name">
        <source>module.photoLibrary.name</source>
        <translation>Fototeca</translation>
    </message>
    <message id="module.photoLibrary.description">
        <source>module.photoLibrary.description</source>
        <translation>Vídeos grandes y capturas de pantalla de tu fototeca</translation>
    </message>
    <message id="module.mail.name">
        <source>module.mail.name</source>
        <translation>Adjuntos de Mail</translation>
    </message>
    <message id="module.mail.description">
        <source>module.mail.description</source>
        <translation>Archivos adjuntos descargados por Mail</translation>
    </message>
    <message id="module.dmg.name">
        <source>module.dmg.name</source>
        <translation>Imágenes de disco</translation>
    </message>
    <message id="module.dmg.description">
        <source>module.dmg.description</source>
        <translation>Imágenes de disco de instaladores que ya no necesitas</translation>
    </message>
    <message id="module.trash.name">
        <source>module.trash.name</source>
        <translation>Papelera</translation>
    </message>
    <message id="module.trash.description">
        <source>module.trash.description</source>
        <translation>Vacía la papelera elemento a elemento</translation>
    </message>
    <message id="module.devCache.name">
        <source>module.devCache.name</source>
        <translation>Cachés de desarrollo</translation>
    </message>
    <message id="module.devCache.description">
        <source>module.devCache.description</source>
        <translation>Cachés de compilación, almacenes de paquetes y registros de herramientas de desarrollo</translation>
    </message>
    <message id="module.screenshots.name">
        <source>module.screenshots.name</source>
        <translation>Capturas de pantalla</translation>
    </message>
    <message id="module.screenshots.description">
        <source>module.screenshots.description</source>
        <translation>Capturas de pantalla del escritorio y de tus imágenes</translation>
    </message>
    <message id="module.browserCache.name">
        <source>module.browserCache.name</source>
        <translation>Cachés del navegador</translation>
    </message>
    <message id="module.browserCache.description">
        <source>module.browserCache.description</source>
        <translation>Contenido web guardado en caché por tus navegadores</translation>
    </message>
    <message id="chip.permanentlyDeleted">
        <source>chip.permanentlyDeleted</source>
        <translation>Se elimina definitivamente</translation>
    </message>
    <message id="chip.autoRegenerated">
        <source>chip.autoRegenerated</source>
        <translation>Las apps los regeneran automáticamente</translation>
    </message>
    <message id="chip.compareContent">
        <source>chip.compareContent</source>
        <translation>Comparados por contenido</translation>
    </message>
    <message id="chip.scansDocumentsEtc">
        <source>chip.scansDocumentsEtc</source>
        <translation>Analiza Documentos, Descargas, Escritorio, Películas, Música e Imágenes</translation>
    </message>
    <message id="chip.onlyLargeFiles">
        <source>chip.onlyLargeFiles</source>
        <translation>Solo archivos de 1 MB o más</translation>
    </message>
    <message id="chip.noUndeletePhotos">
        <source>chip.noUndeletePhotos</source>
        <translation>No se puede deshacer desde Tovlin</translation>
    </message>
    <message id="chip.restorableFromTrash">
        <source>chip.restorableFromTrash</source>
        <translation>Se puede recuperar de la papelera</translation>
    </message>
    <message id="chip.scansMailAttachments">
        <source>chip.scansMailAttachments</source>
        <translation>Analiza los adjuntos de Mail</translation>
    </message>
    <message id="chip.scansHomeRecursive">
        <source>chip.scansHomeRecursive</source>
        <translation>Analiza tu carpeta Descargas</translation>
    </message>
    <message id="chip.alreadyInTrashNote">
        <source>chip.alreadyInTrashNote</source>
        <translation>Estos elementos ya están en la papelera</translation>
    </message>
    <message id="chip.fileCachesRestorable">
        <source>chip.fileCachesRestorable</source>
        <translation>Las cachés de archivos se pueden recuperar de la papelera</translation>
    </message>
    <message id="chip.dockerPruned">
        <source>chip.dockerPruned</source>
        <translation>Los datos de Docker se eliminan definitivamente</translation>
    </message>
    <message id="chip.scansDesktopEtc">
        <source>chip.scansDesktopEtc</source>
        <translation>Analiza Escritorio, Descargas, Documentos e Imágenes</translation>
    </message>
    <message id="chip.safariNotSupported">
        <source>chip.safariNotSupported</source>
        <translation>La caché de Safari no es compatible</translation>
    </message>
    <message id="permission.fullDiskAccess.label">
        <source>permission.fullDiskAccess.label</source>
        <translation>Acceso total al disco</translation>
    </message>
    <message id="permission.photosAccess.label">
        <source>permission.photosAccess.label</source>
        <translation>Acceso a Fotos</translation>
    </message>
    <message id="permission.privilegedHelper.label">
        <source>permission.privilegedHelper.label</source>
        <translation>Asistente con privilegios</translation>
    </message>
    <message id="memory.pressure.normal">
        <source>memory.pressure.normal</source>
        <translation>Normal</translation>
    </message>
    <message id="memory.pressure.elevated">
        <source>memory.pressure.elevated</source>
        <translation>Elevada</translation>
    </message>
    <message id="memory.pressure.high">
        <source>memory.pressure.high</source>
        <translation>Alta</translation>
    </message>
    <message id="settings.language.system">
        <source>settings.language.system</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message id="error.file.read.noPermission">
        <source>error.file.read.noPermission</source>
        <translation>No se ha podido abrir el archivo «%1» porque no tienes permiso para verlo.</translation>
    </message>
    <message id="error.file.read.noSuchFile">
        <source>error.file.read.noSuchFile</source>
        <translation>No se ha podido abrir el archivo «%1» porque no existe.</translation>
    </message>
    <message id="error.file.write.noPermission">
        <source>error.file.write.noPermission</source>
        <translation>No tienes permiso para modificar «%1».</translation>
    </message>
    <message id="error.file.write.readOnlyVolume">
        <source>error.file.write.readOnlyVolume</source>
        <translation>No se ha podido modificar «%1» porque el volumen es de solo lectura.</translation>
    </message>
    <message id="error.file.write.exists">
        <source>error.file.write.exists</source>
        <translation>No se ha podido guardar «%1» porque ya existe un ítem con el mismo nombre.</translation>
    </message>
    <message id="error.file.write.outOfSpace">
        <source>error.file.write.outOfSpace</source>
        <translation>No se ha podido guardar «%1» porque no hay espacio suficiente.</translation>
    </message>
    <message id="error.file.write.other">
        <source>error.file.write.other</source>
        <translation>No se ha podido modificar «%1»: %2.</translation>
    </message>
    <message id="error.file.read.other">
        <source>error.file.read.other</source>
        <translation>No se ha podido abrir el archivo «%1»: %2.</translation>
    </message>
    <message id="error.file.reason.noPermission">
        <source>error.file.reason.noPermission</source>
        <translation>No tienes permiso.</translation>
    </message>
    <message id="error.file.reason.noSuchFile">
        <source>error.file.reason.noSuchFile</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message id="error.file.reason.readOnlyVolume">
        <source>error.file.reason.readOnlyVolume</source>
        <translation>El volumen es de solo lectura.</translation>
    </message>
    <message id="error.file.reason.exists">
        <source>error.file.reason.exists</source>
        <translation>Ya existe un ítem con el mismo nombre.</translation>
    </message>
    <message id="error.file.reason.outOfSpace">
        <source>error.file.reason.outOfSpace</source>
        <translation>No hay espacio suficiente en el disco.</translation>
    </message>
    <message id="error.cleanup.photosUnavailable">
        <source>error.cleanup.photosUnavailable</source>
        <translation>La fototeca no está disponible.</translation>
    </message>
    <message id="error.cleanup.photosNotAuthorized">
        <source>error.cleanup.photosNotAuthorized</source>
        <translation>Tovlin no tiene permiso para eliminar fotos de la fototeca.</translation>
    </message>
    <message id="error.cleanup.photoNotDeleted">
        <source>error.cleanup.photoNotDeleted</source>
        <translation>La fototeca ya no lo contiene o no lo ha eliminado.</translation>
    </message>
    <message id="error.trash.link">
        <source>error.trash.link</source>
        <translation>La carpeta de la papelera «%1» es un enlace simbólico; no se ha leído nada de ella ni se ha movido nada a ella.</translation>
    </message>
    <message id="places.ignored.notAbsolute">
        <source>places.ignored.notAbsolute</source>
        <translation>Se ha ignorado %1: «%2» no es una ruta completa. Tovlin usa «%3» en su lugar.</translation>
    </message>
    <message id="places.ignored.notFolder">
        <source>places.ignored.notFolder</source>
        <translation>Se ha ignorado %1: «%2» no es una carpeta. Tovlin usa «%3» en su lugar.</translation>
    </message>
    <message id="places.ignored.throughLink">
        <source>places.ignored.throughLink</source>
        <translation>Se ha ignorado %1: a «%2» se llega a través de un enlace simbólico. Tovlin usa «%3» en su lugar.</translation>
    </message>
    <message id="places.ignored.notOwned">
        <source>places.ignored.notOwned</source>
        <translation>Se ha ignorado %1: «%2» pertenece a otro usuario. Tovlin usa «%3» en su lugar.</translation>
    </message>
    <message id="places.ignored.fileSystemRoot">
        <source>places.ignored.fileSystemRoot</source>
        <translation>Se ha ignorado %1: «%2» es la raíz del disco. Tovlin usa «%3» en su lugar.</translation>
    </message>
    <message id="places.ignored.systemFolder">
        <source>places.ignored.systemFolder</source>
        <translation>Se ha ignorado %1: «%2» es una carpeta del sistema. Tovlin usa «%3» en su lugar.</translation>
    </message>
    <message id="places.ignored.homeOrAbove">
        <source>places.ignored.homeOrAbove</source>
        <translation>Se ha ignorado %1: «%2» es tu carpeta personal o la contiene. Tovlin usa «%3» en su lugar.</translation>
    </message>
    <message id="places.ignored.otherUsersHome">
        <source>places.ignored.otherUsersHome</source>
        <translation>Se ha ignorado %1: «%2» está en la carpeta personal de otro usuario. Tovlin usa «%3» en su lugar.</translation>
    </message>
    <message id="places.ignored.userFolder">
        <source>places.ignored.userFolder</source>
        <translation>Se ha ignorado %1: «%2» es una de tus carpetas personales, no una caché. Tovlin usa «%3» en su lugar.</translation>
    </message>
    <message id="places.home.notOwned">
        <source>places.home.notOwned</source>
        <translation>La carpeta personal «%1» pertenece a otro usuario. Tovlin no limpia, restaura ni cambia ajustes en ella.</translation>
    </message>
    <message id="places.home.notFolder">
        <source>places.home.notFolder</source>
        <translation>La carpeta personal «%1» no es una carpeta. Tovlin no limpia, restaura ni cambia ajustes en ella.</translation>
    </message>
    <message id="error.cleanup.outsideUserPlaces">
        <source>error.cleanup.outsideUserPlaces</source>
        <translation>Está fuera de tus propias carpetas (en una carpeta del sistema, en la carpeta personal de otro usuario o tras un enlace), así que no se ha tocado.</translation>
    </message>
    <message id="error.cleanup.homeOfAnotherUser">
        <source>error.cleanup.homeOfAnotherUser</source>
        <translation>La carpeta personal pertenece a otro usuario, así que no se ha eliminado nada en ella.</translation>
    </message>
</context>
</TS>
