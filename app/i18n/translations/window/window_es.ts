<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="sidebar.header.title">
        <source>sidebar.header.title</source>
        <translation>Tovlin</translation>
    </message>
    <message id="sidebar.smartScan.label">
        <source>sidebar.smartScan.label</source>
        <translation>Análisis inteligente</translation>
    </message>
    <message id="sidebar.modules.sectionLabel">
        <source>sidebar.modules.sectionLabel</source>
        <translation>Limpieza</translation>
    </message>
    <message id="sidebar.security.sectionLabel">
        <source>sidebar.security.sectionLabel</source>
        <translation>Protección</translation>
    </message>
    <message id="sidebar.security.malwareScan">
        <source>sidebar.security.malwareScan</source>
        <translation>Análisis de seguridad</translation>
    </message>
    <message id="modulescan.scan.button">
        <source>modulescan.scan.button</source>
        <translation>Analizar %1</translation>
    </message>
    <message id="modulescan.idle.details">
        <source>modulescan.idle.details</source>
        <translation>Detalles</translation>
    </message>
    <message id="modulescan.idle.permissions">
        <source>modulescan.idle.permissions</source>
        <translation>Permisos</translation>
    </message>
    <message id="common.button.openSettings">
        <source>common.button.openSettings</source>
        <translation>Cómo permitirlo…</translation>
    </message>
    <message id="modulescan.perm.allowAccess">
        <source>modulescan.perm.allowAccess</source>
        <translation>Permitir acceso…</translation>
    </message>
    <message id="modulescan.perm.installHelper">
        <source>modulescan.perm.installHelper</source>
        <translation>Instalar asistente</translation>
    </message>
    <message id="modulescan.perm.installing">
        <source>modulescan.perm.installing</source>
        <translation>Instalando el asistente…</translation>
    </message>
    <message id="modulescan.perm.granted">
        <source>modulescan.perm.granted</source>
        <translation>Permitido</translation>
    </message>
    <message id="modulescan.perm.missing">
        <source>modulescan.perm.missing</source>
        <translation>No permitido</translation>
    </message>
    <message id="modulescan.error.helper.notFound">
        <source>modulescan.error.helper.notFound</source>
        <translation>Falta el asistente en esta copia de Tovlin. Vuelve a instalar Tovlin e inténtalo de nuevo.</translation>
    </message>
    <message id="modulescan.error.helper.notAllowed">
        <source>modulescan.error.helper.notAllowed</source>
        <translation>No se permitió instalar el asistente. Inténtalo de nuevo e introduce la contraseña de un administrador cuando se te pida.</translation>
    </message>
    <message id="modulescan.error.scanFailed">
        <source>modulescan.error.scanFailed</source>
        <translation>No se pudo completar el análisis</translation>
    </message>
    <message id="modulescan.error.helperHint">
        <source>modulescan.error.helperHint</source>
        <translation>Algunas carpetas solo se pueden leer con acceso total al disco. Permítelo e inténtalo de nuevo.</translation>
    </message>
    <message id="modulescan.button.tryAgain">
        <source>modulescan.button.tryAgain</source>
        <translation>Reintentar</translation>
    </message>
    <message id="modulescan.empty.title">
        <source>modulescan.empty.title</source>
        <translation>No hay nada que limpiar</translation>
    </message>
    <message id="modulescan.empty.subtitle">
        <source>modulescan.empty.subtitle</source>
        <translation>Aquí ya está todo en orden.</translation>
    </message>
    <message id="modulescan.button.scanAgain">
        <source>modulescan.button.scanAgain</source>
        <translation>Volver a analizar</translation>
    </message>
    <message id="scanning.title.cleaning">
        <source>scanning.title.cleaning</source>
        <translation>Limpiando…</translation>
    </message>
    <message id="scanning.title.scanning">
        <source>scanning.title.scanning</source>
        <translation>Analizando…</translation>
    </message>
    <message id="scanning.subtitle.removing">
        <source>scanning.subtitle.removing</source>
        <translation>Eliminando los elementos seleccionados</translation>
    </message>
    <message id="scanning.subtitle.module">
        <source>scanning.subtitle.module</source>
        <translation>Revisando %1</translation>
    </message>
    <message id="scanning.subtitle.preparing">
        <source>scanning.subtitle.preparing</source>
        <translation>Preparando…</translation>
    </message>
    <message id="scanning.badge">
        <source>scanning.badge</source>
        <translation>%L1 encontrados</translation>
    </message>
    <message id="common.button.cancel">
        <source>common.button.cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="common.button.done">
        <source>common.button.done</source>
        <translation>Listo</translation>
    </message>
    <message id="common.button.close">
        <source>common.button.close</source>
        <translation>Cerrar</translation>
    </message>
    <message id="common.button.ok">
        <source>common.button.ok</source>
        <translation>Aceptar</translation>
    </message>
    <message id="completion.title">
        <source>completion.title</source>
        <translation>Limpieza completada</translation>
    </message>
    <message id="completion.freed">
        <source>completion.freed</source>
        <translation>Se han liberado %1</translation>
    </message>
    <message id="completion.deleted.sectionTitle">
        <source>completion.deleted.sectionTitle</source>
        <translation>Enviado a la papelera</translation>
    </message>
    <message id="completion.button.restoreAll">
        <source>completion.button.restoreAll</source>
        <translation>Restaurar todo</translation>
    </message>
    <message id="completion.button.restore">
        <source>completion.button.restore</source>
        <translation>Restaurar</translation>
    </message>
    <message id="completion.footer.canRestore">
        <source>completion.footer.canRestore</source>
        <translation>Puedes recuperar estos elementos hasta que vacíes la papelera.</translation>
    </message>
    <message id="results.toolbar.title">
        <source>results.toolbar.title</source>
        <translation>Resultados</translation>
    </message>
    <message id="results.column.name">
        <source>results.column.name</source>
        <translation>Nombre</translation>
    </message>
    <message id="results.column.size">
        <source>results.column.size</source>
        <translation>Tamaño</translation>
    </message>
    <message id="results.category.log">
        <source>results.category.log</source>
        <translation>Registro</translation>
    </message>
    <message id="results.category.cache">
        <source>results.category.cache</source>
        <translation>Caché</translation>
    </message>
    <message id="results.footer.selected">
        <source>results.footer.selected</source>
        <translation>%L1 seleccionados</translation>
    </message>
    <message id="results.footer.selectedSize">
        <source>results.footer.selectedSize</source>
        <translation>%1 en total</translation>
    </message>
    <message id="results.button.cleanup">
        <source>results.button.cleanup</source>
        <translation>Limpiar</translation>
    </message>
    <message id="results.confirm.title">
        <source>results.confirm.title</source>
        <translation>¿Limpiar los elementos seleccionados?</translation>
    </message>
    <message id="results.confirm.message">
        <source>results.confirm.message</source>
        <translation>Los elementos recuperables irán a la papelera; el resto se eliminará definitivamente.</translation>
    </message>
    <message id="results.confirm.delete">
        <source>results.confirm.delete</source>
        <translation>Eliminar</translation>
    </message>
    <message id="results.selectAll">
        <source>results.selectAll</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message id="results.selectItem">
        <source>results.selectItem</source>
        <translation>Seleccionar %1</translation>
    </message>
    <message id="results.photo.button.select">
        <source>results.photo.button.select</source>
        <translation>Seleccionar</translation>
    </message>
    <message id="results.photo.button.deselect">
        <source>results.photo.button.deselect</source>
        <translation>Deseleccionar</translation>
    </message>
    <message id="results.photo.button.close">
        <source>results.photo.button.close</source>
        <translation>Cerrar</translation>
    </message>
    <message id="results.video.loading">
        <source>results.video.loading</source>
        <translation>Cargando vídeo…</translation>
    </message>
    <message id="results.video.retry">
        <source>results.video.retry</source>
        <translation>Reintentar</translation>
    </message>
    <message id="results.video.play">
        <source>results.video.play</source>
        <translation>Reproducir</translation>
    </message>
    <message id="results.video.stop">
        <source>results.video.stop</source>
        <translation>Detener</translation>
    </message>
    <message id="menu.checkForUpdates">
        <source>menu.checkForUpdates</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message id="menu.settings">
        <source>menu.settings</source>
        <translation>Ajustes…</translation>
    </message>
    <message id="menu.about">
        <source>menu.about</source>
        <translation>Acerca de Tovlin</translation>
    </message>
    <message id="menu.quit">
        <source>menu.quit</source>
        <translation>Salir de Tovlin</translation>
    </message>
    <message id="about.message">
        <source>about.message</source>
        <translation>Libera espacio, elimina apps con sus restos y revisa las amenazas de tu sistema.</translation>
    </message>
    <message id="about.version">
        <source>about.version</source>
        <translation>Versión %1</translation>
    </message>
    <message id="updater.title">
        <source>updater.title</source>
        <translation>Actualización de software</translation>
    </message>
    <message id="updater.checking">
        <source>updater.checking</source>
        <translation>Buscando actualizaciones…</translation>
    </message>
    <message id="updater.upToDate">
        <source>updater.upToDate</source>
        <translation>Ya lo tienes todo al día: Tovlin %1 es la última versión.</translation>
    </message>
    <message id="updater.available">
        <source>updater.available</source>
        <translation>Ya está disponible Tovlin %1. Tienes la versión %2.</translation>
    </message>
    <message id="updater.download">
        <source>updater.download</source>
        <translation>Descargar</translation>
    </message>
    <message id="updater.failed">
        <source>updater.failed</source>
        <translation>Tovlin no ha podido buscar actualizaciones: %1</translation>
    </message>
    <message id="permissiondialog.fullDiskAccess.message">
        <source>permissiondialog.fullDiskAccess.message</source>
        <translation>Tovlin solo puede limpiar lo que tu cuenta de usuario puede leer. En este sistema, el acceso total al disco significa que tu cuenta puede abrir las carpetas que Tovlin analiza, como la de Mail. Si alguna está bloqueada, dale permiso de lectura a tu cuenta (en el gestor de archivos: Propiedades › Permisos, o con chmod u+rx en un terminal) y vuelve a Tovlin.</translation>
    </message>
    <message id="permissiondialog.photos.message">
        <source>permissiondialog.photos.message</source>
        <translation>Tovlin solo muestra los vídeos grandes y las capturas de tu fototeca si le das permiso. Lo desactivaste antes; para volver a permitirlo, ejecuta «tovlin-cli photos-access grant» en un terminal y vuelve a Tovlin.</translation>
    </message>
    <message id="permissiondialog.photos.request">
        <source>permissiondialog.photos.request</source>
        <translation>¿Permitir que Tovlin acceda a tu fototeca? Tovlin muestra los vídeos grandes y las capturas para que elijas cuáles eliminar.</translation>
    </message>
    <message id="permissiondialog.photos.allow">
        <source>permissiondialog.photos.allow</source>
        <translation>Permitir</translation>
    </message>
    <message id="permissiondialog.photos.deny">
        <source>permissiondialog.photos.deny</source>
        <translation>No permitir</translation>
    </message>
    <message id="window.placeholder">
        <source>window.placeholder</source>
        <translation>Esta pantalla estará disponible pronto.</translation>
    </message>
    <message id="completion.failures.sectionTitle">
        <source>completion.failures.sectionTitle</source>
        <translation>No se han podido eliminar algunos elementos</translation>
    </message>
    <message id="completion.failure.notTrashed">
        <source>completion.failure.notTrashed</source>
        <translation>No se han trasladado a la papelera (%L1)</translation>
    </message>
    <message id="completion.failure.notRemoved">
        <source>completion.failure.notRemoved</source>
        <translation>No se han eliminado (%L1)</translation>
    </message>
    <message id="completion.failure.notDeletedPhotos">
        <source>completion.failure.notDeletedPhotos</source>
        <translation>No se han eliminado de la fototeca (%L1)</translation>
    </message>
    <message id="completion.failure.example">
        <source>completion.failure.example</source>
        <translation>Por ejemplo: %1</translation>
    </message>
</context>
</TS>
