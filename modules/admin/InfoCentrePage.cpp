/*
 * Builds the centre's settings page from one data source, CFormationDS. Two RecordInspectors sit
 * side by side in a row: identity and contact details on the left, taxes, language and mail
 * settings on the right. The single navigator, placed under the right inspector, moves both
 * inspectors together because all three share the same source. Each inspector row names its
 * widget, the field it edits and a translatable label. An optional fourth value sets the row's
 * kind, such as Currency, Choice or CheckBox.
 */
#include "InfoCentrePage.h"

#include "Catalogue.h"
#include "Navigator.h"
#include "PageBuilder.h"
#include "RecordInspector.h"
#include "TqzDM.h"

InfoCentrePage::InfoCentrePage(const PageContext& context, QWidget* parent) : QWidget(parent)
{
    // One source serves every control on the page, so an edit made in either inspector belongs to
    // the same current record.
    DataSource* src = context.dm->source(context.dm->CFormationDS);
    page::PageBuilder ui(this, "TabInfoCentre", 4);
    page::Panel sides = ui.row(1); // identity and settings side by side, as wide as each other
    // Each entry is object name, field, label. The label is marked with QT_TR_NOOP only, so
    // translating it is left to the inspector.
    insInfoCentre = sides.inspector(
        "insInfoCentre", src,
        {{"insInfoCentreNoCentre", "NoCentre", QT_TR_NOOP("No.")},
         {"insInfoCentreNomCentre", "NomCentre", QT_TR_NOOP("Centre name")},
         {"insInfoCentreDirecteurGeneral", "DirecteurGeneral", QT_TR_NOOP("General manager")},
         {"insInfoCentreTelephoneDirGen", "TelephoneDirGen", QT_TR_NOOP("Manager's telephone")},
         {"insInfoCentreDirecteurFormation", "DirecteurFormation", QT_TR_NOOP("Training manager")},
         {"insInfoCentreTelephoneDirFor", "TelephoneDirFor",
          QT_TR_NOOP("Training manager's telephone")},
         {"insInfoCentreAdresse", "Adresse", QT_TR_NOOP("Address")},
         {"insInfoCentreAdresseSuite", "AdresseSuite", QT_TR_NOOP("Address (continued)")},
         {"insInfoCentreCodePostal", "CodePostal", QT_TR_NOOP("Postal code")},
         {"insInfoCentreVille", "Ville", QT_TR_NOOP("City")},
         {"insInfoCentreTelephone", "Telephone", QT_TR_NOOP("Telephone")},
         {"insInfoCentreTelecopie", "Telecopie", QT_TR_NOOP("Fax")},
         {"insInfoCentreEmail", "Email", QT_TR_NOOP("E-mail")},
         {"insInfoCentreEmailServiceClient", "EmailServiceClient",
          QT_TR_NOOP("Customer service e-mail")},
         {"insInfoCentreEmailSupport", "EmailSupport", QT_TR_NOOP("Support e-mail")},
         {"insInfoCentreSiteWeb", "SiteWeb", QT_TR_NOOP("Web site")},
         {"insInfoCentreEffectif", "Effectif", QT_TR_NOOP("Headcount")},
         {"insInfoCentreNoAgrement", "NoAgrement", QT_TR_NOOP("Accreditation number")}});
    // The right column is nested in the same row as the left inspector, and the 1 passed here is
    // the stretch that keeps both columns the same width.
    page::Panel right = sides.column(1);
    // The three tax rate rows are Currency rows. The CodeLangue row is a Choice row whose choices
    // are given just below.
    insParametres = right.inspector(
        "insParametres", src,
        {{"insParametresNoTaxeA", "NoTaxeA", QT_TR_NOOP("Tax A number")},
         {"insParametresDescriptionTaxeA", "DescriptionTaxeA", QT_TR_NOOP("Tax A")},
         {"insParametresTauxTaxeA", "TauxTaxeA", QT_TR_NOOP("Tax A rate (%)"),
          InspectorRow::Currency},
         {"insParametresNoTaxeB", "NoTaxeB", QT_TR_NOOP("Tax B number")},
         {"insParametresDescriptionTaxeB", "DescriptionTaxeB", QT_TR_NOOP("Tax B")},
         {"insParametresTauxTaxeB", "TauxTaxeB", QT_TR_NOOP("Tax B rate (%)"),
          InspectorRow::Currency},
         {"insParametresNoTaxeC", "NoTaxeC", QT_TR_NOOP("Tax C number")},
         {"insParametresDescriptionTaxeC", "DescriptionTaxeC", QT_TR_NOOP("Tax C")},
         {"insParametresTauxTaxeC", "TauxTaxeC", QT_TR_NOOP("Tax C rate (%)"),
          InspectorRow::Currency},
         {"insParametresCodeLangue", "CodeLangue", QT_TR_NOOP("Language"), InspectorRow::Choice},
         {"insParametresLangue", "Langue", QT_TR_NOOP("Language name")},
         {"insParametresSMTP", "MailServer", QT_TR_NOOP("Mail server (SMTP)")},
         {"insParametresSujetEmail", "SujetEmail", QT_TR_NOOP("Default e-mail subject")}});
    // the language is stored by its number; each is named in its own language
    insParametres->setRowChoices(QStringLiteral("insParametresCodeLangue"),
                                 {{int(cat::English), QStringLiteral("English")},
                                  {int(cat::French), QStringLiteral("Fran\u00e7ais")}});
    // The navigator goes under the settings on the right, yet it moves the record shown on both
    // sides.
    NavParam = right.navigator("NavParam", src);
}
