<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="settings.title">
        <source>settings.title</source>
        <translation>Réglages</translation>
    </message>
    <message id="settings.section.language">
        <source>settings.section.language</source>
        <translation>Langue</translation>
    </message>
    <message id="settings.language.label">
        <source>settings.language.label</source>
        <translation>Langue de l’interface</translation>
    </message>
    <message id="settings.language.restartRequired">
        <source>settings.language.restartRequired</source>
        <translation>La nouvelle langue s’appliquera au prochain démarrage de Tovlin.</translation>
    </message>
    <message id="settings.language.restart">
        <source>settings.language.restart</source>
        <translation>Redémarrer maintenant</translation>
    </message>
    <message id="settings.section.permissions">
        <source>settings.section.permissions</source>
        <translation>Autorisations</translation>
    </message>
    <message id="settings.fda.label">
        <source>settings.fda.label</source>
        <translation>Accès complet au disque</translation>
    </message>
    <message id="settings.fda.granted">
        <source>settings.fda.granted</source>
        <translation>Tovlin peut lire les dossiers protégés, comme celui de Mail.</translation>
    </message>
    <message id="settings.fda.required">
        <source>settings.fda.required</source>
        <translation>Nécessaire pour analyser les pièces jointes et d’autres dossiers protégés.</translation>
    </message>
    <message id="settings.photos.label">
        <source>settings.photos.label</source>
        <translation>Photos</translation>
    </message>
    <message id="settings.photos.status.required">
        <source>settings.photos.status.required</source>
        <translation>Tovlin n’a pas encore accès.</translation>
    </message>
    <message id="settings.photos.status.restricted">
        <source>settings.photos.status.restricted</source>
        <translation>L’accès est restreint sur cet ordinateur.</translation>
    </message>
    <message id="settings.photos.status.denied">
        <source>settings.photos.status.denied</source>
        <translation>L’accès a été refusé.</translation>
    </message>
    <message id="settings.photos.status.granted">
        <source>settings.photos.status.granted</source>
        <translation>Tovlin peut lire votre photothèque.</translation>
    </message>
    <message id="settings.photos.status.limited">
        <source>settings.photos.status.limited</source>
        <translation>Tovlin ne voit que les photos que vous avez choisies.</translation>
    </message>
    <message id="settings.photos.status.unknown">
        <source>settings.photos.status.unknown</source>
        <translation>L’état de l’accès est inconnu.</translation>
    </message>
    <message id="settings.photos.allowAccess">
        <source>settings.photos.allowAccess</source>
        <translation>Autoriser l’accès…</translation>
    </message>
    <message id="settings.helper.label">
        <source>settings.helper.label</source>
        <translation>Outil d’assistance privilégié</translation>
    </message>
    <message id="settings.helper.installed">
        <source>settings.helper.installed</source>
        <translation>Installé. Tovlin peut supprimer des éléments des dossiers système.</translation>
    </message>
    <message id="settings.helper.required">
        <source>settings.helper.required</source>
        <translation>Nécessaire pour supprimer des éléments des dossiers système.</translation>
    </message>
    <message id="settings.helper.button.install">
        <source>settings.helper.button.install</source>
        <translation>Installer l’assistant</translation>
    </message>
    <message id="settings.helper.installing">
        <source>settings.helper.installing</source>
        <translation>Installation de l’assistant…</translation>
    </message>
    <message id="settings.helper.moveToApps">
        <source>settings.helper.moveToApps</source>
        <translation>Pour installer l’assistant, lancez Tovlin depuis son emplacement d’installation et non depuis un dossier de compilation.</translation>
    </message>
    <message id="settings.helper.error.notFound">
        <source>settings.helper.error.notFound</source>
        <translation>L’assistant est absent de cette copie de Tovlin. Réinstallez Tovlin, puis réessayez.</translation>
    </message>
    <message id="settings.helper.error.notAllowed">
        <source>settings.helper.error.notAllowed</source>
        <translation>Le système n’a pas autorisé l’installation de l’assistant. Réessayez et saisissez un mot de passe administrateur lorsqu’il vous est demandé.</translation>
    </message>
    <message id="settings.section.excludedFolders">
        <source>settings.section.excludedFolders</source>
        <translation>Dossiers exclus</translation>
    </message>
    <message id="settings.folders.empty">
        <source>settings.folders.empty</source>
        <translation>Aucun dossier exclu. Les analyses ignorent les dossiers que vous ajoutez ici.</translation>
    </message>
    <message id="settings.folders.saveFailed">
        <source>settings.folders.saveFailed</source>
        <translation>Impossible d’enregistrer les réglages. La modification ne vaut que jusqu’à ce que vous quittiez Tovlin.</translation>
    </message>
    <message id="settings.folders.button.add">
        <source>settings.folders.button.add</source>
        <translation>Ajouter un dossier…</translation>
    </message>
    <message id="settings.folders.button.remove">
        <source>settings.folders.button.remove</source>
        <translation>Retirer</translation>
    </message>
    <message id="settings.folders.chooserTitle">
        <source>settings.folders.chooserTitle</source>
        <translation>Choisissez un dossier à exclure</translation>
    </message>
</context>
</TS>
