<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="sidebar.header.title">
        <source>sidebar.header.title</source>
        <translation>Tovlin</translation>
    </message>
    <message id="sidebar.smartScan.label">
        <source>sidebar.smartScan.label</source>
        <translation>Analyse intelligente</translation>
    </message>
    <message id="sidebar.modules.sectionLabel">
        <source>sidebar.modules.sectionLabel</source>
        <translation>Nettoyage</translation>
    </message>
    <message id="sidebar.security.sectionLabel">
        <source>sidebar.security.sectionLabel</source>
        <translation>Protection</translation>
    </message>
    <message id="sidebar.security.malwareScan">
        <source>sidebar.security.malwareScan</source>
        <translation>Analyse de sécurité</translation>
    </message>
    <message id="modulescan.scan.button">
        <source>modulescan.scan.button</source>
        <translation>Analyser : %1</translation>
    </message>
    <message id="modulescan.idle.details">
        <source>modulescan.idle.details</source>
        <translation>Détails</translation>
    </message>
    <message id="modulescan.idle.permissions">
        <source>modulescan.idle.permissions</source>
        <translation>Autorisations</translation>
    </message>
    <message id="common.button.openSettings">
        <source>common.button.openSettings</source>
        <translation>Comment autoriser…</translation>
    </message>
    <message id="modulescan.perm.allowAccess">
        <source>modulescan.perm.allowAccess</source>
        <translation>Autoriser l’accès…</translation>
    </message>
    <message id="modulescan.perm.installHelper">
        <source>modulescan.perm.installHelper</source>
        <translation>Installer l’assistant</translation>
    </message>
    <message id="modulescan.perm.installing">
        <source>modulescan.perm.installing</source>
        <translation>Installation de l’assistant…</translation>
    </message>
    <message id="modulescan.perm.granted">
        <source>modulescan.perm.granted</source>
        <translation>Autorisé</translation>
    </message>
    <message id="modulescan.perm.missing">
        <source>modulescan.perm.missing</source>
        <translation>Non autorisé</translation>
    </message>
    <message id="modulescan.error.helper.notFound">
        <source>modulescan.error.helper.notFound</source>
        <translation>L’assistant est absent de cette copie de Tovlin. Réinstallez Tovlin, puis réessayez.</translation>
    </message>
    <message id="modulescan.error.helper.notAllowed">
        <source>modulescan.error.helper.notAllowed</source>
        <translation>L’installation de l’assistant n’a pas été autorisée. Réessayez et saisissez le mot de passe d’un administrateur lorsqu’il vous est demandé.</translation>
    </message>
    <message id="modulescan.error.scanFailed">
        <source>modulescan.error.scanFailed</source>
        <translation>L’analyse n’a pas pu aboutir</translation>
    </message>
    <message id="modulescan.error.helperHint">
        <source>modulescan.error.helperHint</source>
        <translation>Certains dossiers ne sont lisibles qu’avec l’accès complet au disque. Autorisez-le, puis réessayez.</translation>
    </message>
    <message id="modulescan.button.tryAgain">
        <source>modulescan.button.tryAgain</source>
        <translation>Réessayer</translation>
    </message>
    <message id="modulescan.empty.title">
        <source>modulescan.empty.title</source>
        <translation>Rien à nettoyer</translation>
    </message>
    <message id="modulescan.empty.subtitle">
        <source>modulescan.empty.subtitle</source>
        <translation>Tout est déjà en ordre ici.</translation>
    </message>
    <message id="modulescan.button.scanAgain">
        <source>modulescan.button.scanAgain</source>
        <translation>Relancer l’analyse</translation>
    </message>
    <message id="scanning.title.cleaning">
        <source>scanning.title.cleaning</source>
        <translation>Nettoyage en cours…</translation>
    </message>
    <message id="scanning.title.scanning">
        <source>scanning.title.scanning</source>
        <translation>Analyse en cours…</translation>
    </message>
    <message id="scanning.subtitle.removing">
        <source>scanning.subtitle.removing</source>
        <translation>Suppression des éléments sélectionnés</translation>
    </message>
    <message id="scanning.subtitle.module">
        <source>scanning.subtitle.module</source>
        <translation>Examen en cours : %1</translation>
    </message>
    <message id="scanning.subtitle.preparing">
        <source>scanning.subtitle.preparing</source>
        <translation>Préparation…</translation>
    </message>
    <message id="scanning.badge">
        <source>scanning.badge</source>
        <translation>%L1 trouvé(s)</translation>
    </message>
    <message id="common.button.cancel">
        <source>common.button.cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="common.button.done">
        <source>common.button.done</source>
        <translation>Terminé</translation>
    </message>
    <message id="common.button.close">
        <source>common.button.close</source>
        <translation>Fermer</translation>
    </message>
    <message id="common.button.ok">
        <source>common.button.ok</source>
        <translation>OK</translation>
    </message>
    <message id="completion.title">
        <source>completion.title</source>
        <translation>Nettoyage terminé</translation>
    </message>
    <message id="completion.freed">
        <source>completion.freed</source>
        <translation>%1 libérés</translation>
    </message>
    <message id="completion.deleted.sectionTitle">
        <source>completion.deleted.sectionTitle</source>
        <translation>Placé dans la corbeille</translation>
    </message>
    <message id="completion.button.restoreAll">
        <source>completion.button.restoreAll</source>
        <translation>Tout restaurer</translation>
    </message>
    <message id="completion.button.restore">
        <source>completion.button.restore</source>
        <translation>Restaurer</translation>
    </message>
    <message id="completion.footer.canRestore">
        <source>completion.footer.canRestore</source>
        <translation>Vous pouvez remettre ces éléments en place tant que vous n’avez pas vidé la corbeille.</translation>
    </message>
    <message id="results.toolbar.title">
        <source>results.toolbar.title</source>
        <translation>Résultats</translation>
    </message>
    <message id="results.column.name">
        <source>results.column.name</source>
        <translation>Nom</translation>
    </message>
    <message id="results.column.size">
        <source>results.column.size</source>
        <translation>Taille</translation>
    </message>
    <message id="results.category.log">
        <source>results.category.log</source>
        <translation>Journal</translation>
    </message>
    <message id="results.category.cache">
        <source>results.category.cache</source>
        <translation>Cache</translation>
    </message>
    <message id="results.footer.selected">
        <source>results.footer.selected</source>
        <translation>Sélection : %L1</translation>
    </message>
    <message id="results.footer.selectedSize">
        <source>results.footer.selectedSize</source>
        <translation>%1 au total</translation>
    </message>
    <message id="results.button.cleanup">
        <source>results.button.cleanup</source>
        <translation>Nettoyer</translation>
    </message>
    <message id="results.confirm.title">
        <source>results.confirm.title</source>
        <translation>Nettoyer les éléments sélectionnés ?</translation>
    </message>
    <message id="results.confirm.message">
        <source>results.confirm.message</source>
        <translation>Les éléments récupérables iront dans la corbeille ; les autres seront supprimés définitivement.</translation>
    </message>
    <message id="results.confirm.delete">
        <source>results.confirm.delete</source>
        <translation>Supprimer</translation>
    </message>
    <message id="results.selectAll">
        <source>results.selectAll</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message id="results.selectItem">
        <source>results.selectItem</source>
        <translation>Sélectionner %1</translation>
    </message>
    <message id="results.photo.button.select">
        <source>results.photo.button.select</source>
        <translation>Sélectionner</translation>
    </message>
    <message id="results.photo.button.deselect">
        <source>results.photo.button.deselect</source>
        <translation>Désélectionner</translation>
    </message>
    <message id="results.photo.button.close">
        <source>results.photo.button.close</source>
        <translation>Fermer</translation>
    </message>
    <message id="results.video.loading">
        <source>results.video.loading</source>
        <translation>Chargement de la vidéo…</translation>
    </message>
    <message id="results.video.retry">
        <source>results.video.retry</source>
        <translation>Réessayer</translation>
    </message>
    <message id="results.video.play">
        <source>results.video.play</source>
        <translation>Lire</translation>
    </message>
    <message id="results.video.stop">
        <source>results.video.stop</source>
        <translation>Arrêter</translation>
    </message>
    <message id="menu.checkForUpdates">
        <source>menu.checkForUpdates</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message id="menu.settings">
        <source>menu.settings</source>
        <translation>Réglages…</translation>
    </message>
    <message id="menu.about">
        <source>menu.about</source>
        <translation>À propos de Tovlin</translation>
    </message>
    <message id="menu.quit">
        <source>menu.quit</source>
        <translation>Quitter Tovlin</translation>
    </message>
    <message id="about.message">
        <source>about.message</source>
        <translation>Libère de l’espace, supprime les apps avec leurs restes et vérifie les menaces sur votre système.</translation>
    </message>
    <message id="about.version">
        <source>about.version</source>
        <translation>Version %1</translation>
    </message>
    <message id="updater.title">
        <source>updater.title</source>
        <translation>Mise à jour de logiciels</translation>
    </message>
    <message id="updater.checking">
        <source>updater.checking</source>
        <translation>Recherche de mises à jour…</translation>
    </message>
    <message id="updater.upToDate">
        <source>updater.upToDate</source>
        <translation>Vous êtes à jour : Tovlin %1 est la dernière version.</translation>
    </message>
    <message id="updater.available">
        <source>updater.available</source>
        <translation>Tovlin %1 est disponible. Vous utilisez la version %2.</translation>
    </message>
    <message id="updater.download">
        <source>updater.download</source>
        <translation>Télécharger</translation>
    </message>
    <message id="updater.failed">
        <source>updater.failed</source>
        <translation>Tovlin n’a pas pu rechercher de mises à jour : %1</translation>
    </message>
    <message id="permissiondialog.fullDiskAccess.message">
        <source>permissiondialog.fullDiskAccess.message</source>
        <translation>Tovlin ne peut nettoyer que ce que votre compte utilisateur peut lire. Sur ce système, l’accès complet au disque signifie que votre compte peut ouvrir les dossiers analysés par Tovlin, comme celui de Mail. Si l’un d’eux est verrouillé, accordez à votre compte le droit de lecture (dans le gestionnaire de fichiers : Propriétés › Permissions, ou avec chmod u+rx dans un terminal), puis revenez dans Tovlin.</translation>
    </message>
    <message id="permissiondialog.photos.message">
        <source>permissiondialog.photos.message</source>
        <translation>Tovlin n’affiche les grandes vidéos et captures d’écran de votre photothèque qu’avec votre autorisation. Vous l’avez refusée auparavant ; pour l’accorder à nouveau, exécutez « tovlin-cli photos-access grant » dans un terminal, puis revenez dans Tovlin.</translation>
    </message>
    <message id="permissiondialog.photos.request">
        <source>permissiondialog.photos.request</source>
        <translation>Autoriser Tovlin à accéder à votre photothèque ? Tovlin affiche les grandes vidéos et captures d’écran pour que vous choisissiez celles à supprimer.</translation>
    </message>
    <message id="permissiondialog.photos.allow">
        <source>permissiondialog.photos.allow</source>
        <translation>Autoriser</translation>
    </message>
    <message id="permissiondialog.photos.deny">
        <source>permissiondialog.photos.deny</source>
        <translation>Refuser</translation>
    </message>
    <message id="window.placeholder">
        <source>window.placeholder</source>
        <translation>Cet écran arrive bientôt.</translation>
    </message>
    <message id="completion.failures.sectionTitle">
        <source>completion.failures.sectionTitle</source>
        <translation>Certains éléments n’ont pas pu être supprimés</translation>
    </message>
    <message id="completion.failure.notTrashed">
        <source>completion.failure.notTrashed</source>
        <translation>Non placés dans la corbeille (%L1)</translation>
    </message>
    <message id="completion.failure.notRemoved">
        <source>completion.failure.notRemoved</source>
        <translation>Non supprimés (%L1)</translation>
    </message>
    <message id="completion.failure.notDeletedPhotos">
        <source>completion.failure.notDeletedPhotos</source>
        <translation>Non supprimés de la photothèque (%L1)</translation>
    </message>
    <message id="completion.failure.example">
        <source>completion.failure.example</source>
        <translation>Par exemple : %1</translation>
    </message>
</context>
</TS>
