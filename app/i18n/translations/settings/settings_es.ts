<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="settings.title">
        <source>settings.title</source>
        <translation>Ajustes</translation>
    </message>
    <message id="settings.section.language">
        <source>settings.section.language</source>
        <translation>Idioma</translation>
    </message>
    <message id="settings.language.label">
        <source>settings.language.label</source>
        <translation>Idioma de la interfaz</translation>
    </message>
    <message id="settings.language.restartRequired">
        <source>settings.language.restartRequired</source>
        <translation>El nuevo idioma se aplicará cuando Tovlin se reinicie.</translation>
    </message>
    <message id="settings.language.restart">
        <source>settings.language.restart</source>
        <translation>Reiniciar ahora</translation>
    </message>
    <message id="settings.section.permissions">
        <source>settings.section.permissions</source>
        <translation>Permisos</translation>
    </message>
    <message id="settings.fda.label">
        <source>settings.fda.label</source>
        <translation>Acceso total al disco</translation>
    </message>
    <message id="settings.fda.granted">
        <source>settings.fda.granted</source>
        <translation>Tovlin puede leer carpetas protegidas, como la de Mail.</translation>
    </message>
    <message id="settings.fda.required">
        <source>settings.fda.required</source>
        <translation>Necesario para analizar adjuntos de correo y otras carpetas protegidas.</translation>
    </message>
    <message id="settings.photos.label">
        <source>settings.photos.label</source>
        <translation>Fotos</translation>
    </message>
    <message id="settings.photos.status.required">
        <source>settings.photos.status.required</source>
        <translation>Tovlin aún no tiene acceso.</translation>
    </message>
    <message id="settings.photos.status.restricted">
        <source>settings.photos.status.restricted</source>
        <translation>El acceso está restringido en este ordenador.</translation>
    </message>
    <message id="settings.photos.status.denied">
        <source>settings.photos.status.denied</source>
        <translation>Se ha denegado el acceso.</translation>
    </message>
    <message id="settings.photos.status.granted">
        <source>settings.photos.status.granted</source>
        <translation>Tovlin puede leer tu fototeca.</translation>
    </message>
    <message id="settings.photos.status.limited">
        <source>settings.photos.status.limited</source>
        <translation>Tovlin solo ve las fotos que elegiste.</translation>
    </message>
    <message id="settings.photos.status.unknown">
        <source>settings.photos.status.unknown</source>
        <translation>No se sabe si hay acceso.</translation>
    </message>
    <message id="settings.photos.allowAccess">
        <source>settings.photos.allowAccess</source>
        <translation>Permitir acceso…</translation>
    </message>
    <message id="settings.helper.label">
        <source>settings.helper.label</source>
        <translation>Asistente con privilegios</translation>
    </message>
    <message id="settings.helper.installed">
        <source>settings.helper.installed</source>
        <translation>Instalado. Tovlin puede eliminar elementos de las carpetas del sistema.</translation>
    </message>
    <message id="settings.helper.required">
        <source>settings.helper.required</source>
        <translation>Necesario para eliminar elementos de las carpetas del sistema.</translation>
    </message>
    <message id="settings.helper.button.install">
        <source>settings.helper.button.install</source>
        <translation>Instalar asistente</translation>
    </message>
    <message id="settings.helper.installing">
        <source>settings.helper.installing</source>
        <translation>Instalando el asistente…</translation>
    </message>
    <message id="settings.helper.moveToApps">
        <source>settings.helper.moveToApps</source>
        <translation>Para instalar el asistente, abre Tovlin desde donde está instalado, no desde una carpeta de compilación.</translation>
    </message>
    <message id="settings.helper.error.notFound">
        <source>settings.helper.error.notFound</source>
        <translation>Falta el asistente en esta copia de Tovlin. Vuelve a instalar Tovlin e inténtalo de nuevo.</translation>
    </message>
    <message id="settings.helper.error.notAllowed">
        <source>settings.helper.error.notAllowed</source>
        <translation>El sistema no ha permitido instalar el asistente. Inténtalo de nuevo e introduce una contraseña de administrador cuando se te pida.</translation>
    </message>
    <message id="settings.section.excludedFolders">
        <source>settings.section.excludedFolders</source>
        <translation>Carpetas excluidas</translation>
    </message>
    <message id="settings.folders.empty">
        <source>settings.folders.empty</source>
        <translation>No hay carpetas excluidas. Los análisis se saltan las carpetas que añadas aquí.</translation>
    </message>
    <message id="settings.folders.saveFailed">
        <source>settings.folders.saveFailed</source>
        <translation>No se han podido guardar los ajustes. El cambio solo durará hasta que salgas de Tovlin.</translation>
    </message>
    <message id="settings.folders.button.add">
        <source>settings.folders.button.add</source>
        <translation>Añadir carpeta…</translation>
    </message>
    <message id="settings.folders.button.remove">
        <source>settings.folders.button.remove</source>
        <translation>Quitar</translation>
    </message>
    <message id="settings.folders.chooserTitle">
        <source>settings.folders.chooserTitle</source>
        <translation>Elige una carpeta para excluir</translation>
    </message>
</context>
</TS>
