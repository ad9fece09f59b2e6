<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="uninstaller.scanning">
        <source>uninstaller.scanning</source>
        <translation>Looking for applications…</translation>
    </message>
    <message id="uninstaller.searching">
        <source>uninstaller.searching</source>
        <translation>Looking for files left by %1…</translation>
    </message>
    <message id="uninstaller.list.count">
        <source>uninstaller.list.count</source>
        <translation>Applications (%L1)</translation>
    </message>
    <message id="uninstaller.button.refresh">
        <source>uninstaller.button.refresh</source>
        <translation>Refresh</translation>
    </message>
    <message id="uninstaller.list.searchPlaceholder">
        <source>uninstaller.list.searchPlaceholder</source>
        <translation>Search applications</translation>
    </message>
    <message id="uninstaller.list.clearSearch">
        <source>uninstaller.list.clearSearch</source>
        <translation>Clear search</translation>
    </message>
    <message id="uninstaller.list.infoBar">
        <source>uninstaller.list.infoBar</source>
        <translation>Pick an application to review the files it left behind. Nothing is removed until you confirm.</translation>
    </message>
    <message id="uninstaller.list.noMatch">
        <source>uninstaller.list.noMatch</source>
        <translation>No applications match “%1”.</translation>
    </message>
    <message id="uninstaller.list.empty">
        <source>uninstaller.list.empty</source>
        <translation>No applications were found in the Applications folders.</translation>
    </message>
    <message id="uninstaller.review.backLabel">
        <source>uninstaller.review.backLabel</source>
        <translation>Applications</translation>
    </message>
    <message id="uninstaller.review.section.application">
        <source>uninstaller.review.section.application</source>
        <translation>Application</translation>
    </message>
    <message id="uninstaller.review.section.relatedFiles">
        <source>uninstaller.review.section.relatedFiles</source>
        <translation>Related Files</translation>
    </message>
    <message id="uninstaller.button.selectAll">
        <source>uninstaller.button.selectAll</source>
        <translation>Select All</translation>
    </message>
    <message id="uninstaller.button.none">
        <source>uninstaller.button.none</source>
        <translation>Select None</translation>
    </message>
    <message id="uninstaller.review.noRelatedFiles">
        <source>uninstaller.review.noRelatedFiles</source>
        <translation>No related files were found. Only the application will be removed.</translation>
    </message>
    <message id="uninstaller.review.footer.totalLabel">
        <source>uninstaller.review.footer.totalLabel</source>
        <translation>Total:</translation>
    </message>
    <message id="uninstaller.review.button.uninstall">
        <source>uninstaller.review.button.uninstall</source>
        <translation>Uninstall…</translation>
    </message>
    <message id="uninstaller.confirm.title">
        <source>uninstaller.confirm.title</source>
        <translation>Uninstall This Application?</translation>
    </message>
    <message id="uninstaller.confirm.message">
        <source>uninstaller.confirm.message</source>
        <translation>The application and the selected related files will be deleted permanently. They don’t go to the Trash, and this can’t be undone.</translation>
    </message>
    <message id="uninstaller.button.uninstall">
        <source>uninstaller.button.uninstall</source>
        <translation>Uninstall</translation>
    </message>
    <message id="uninstaller.progress.percent">
        <source>uninstaller.progress.percent</source>
        <translation>%L1%</translation>
    </message>
    <message id="uninstaller.progress.uninstalling">
        <source>uninstaller.progress.uninstalling</source>
        <translation>Uninstalling…</translation>
    </message>
    <message id="uninstaller.progress.items">
        <source>uninstaller.progress.items</source>
        <translation>%L1 of %L2 items</translation>
    </message>
    <message id="uninstaller.complete.title">
        <source>uninstaller.complete.title</source>
        <translation>Uninstall Complete</translation>
    </message>
    <message id="uninstaller.complete.freed">
        <source>uninstaller.complete.freed</source>
        <translation>%1 freed</translation>
    </message>
    <message id="uninstaller.error.failedToRemove">
        <source>uninstaller.error.failedToRemove</source>
        <translation>Failed to remove: %1</translation>
    </message>
    <message id="uninstaller.error.title">
        <source>uninstaller.error.title</source>
        <translation>Some Items Couldn’t Be Removed</translation>
    </message>
    <message id="uninstaller.reason.bundleIdentifier">
        <source>uninstaller.reason.bundleIdentifier</source>
        <translation>Matches the bundle identifier in %1</translation>
    </message>
    <message id="uninstaller.reason.applicationName">
        <source>uninstaller.reason.applicationName</source>
        <translation>Matches the application name in %1</translation>
    </message>
    <message id="uninstaller.reason.baseIdentifier">
        <source>uninstaller.reason.baseIdentifier</source>
        <translation>Matches the main identifier %1 in %2</translation>
    </message>
    <message id="uninstaller.reason.nameWithoutDigits">
        <source>uninstaller.reason.nameWithoutDigits</source>
        <translation>Matches the application name without its digits in %1</translation>
    </message>
    <message id="uninstaller.reason.vendorFolder">
        <source>uninstaller.reason.vendorFolder</source>
        <translation>Matches the developer’s name in %1</translation>
    </message>
    <message id="uninstaller.reason.groupContainer">
        <source>uninstaller.reason.groupContainer</source>
        <translation>Group container shared by %1</translation>
    </message>
    <message id="uninstaller.reason.containerMetadata">
        <source>uninstaller.reason.containerMetadata</source>
        <translation>Sandbox container registered to %1</translation>
    </message>
</context>
</TS>
