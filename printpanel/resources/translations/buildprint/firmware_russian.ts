<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>BuildPrint</name>
    <message>
        <source>h</source>
        <translation>ч</translation>
    </message>
    <message>
        <source>min</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>Time Remaining:</source>
        <translation>Осталось:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>Extruder temperature out
of range, continue printing?</source>
        <translation>Температура экструдера вне
диапазона, продолжить печать?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>File format error</source>
        <translation>Ошибка формата файла</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>Осталось</translation>
    </message>
    <message>
        <source>Build time</source>
        <translation>Время печати</translation>
    </message>
    <message>
        <source>Filament Check</source>
        <translation>Проверка филамента</translation>
    </message>
    <message>
        <source>Filament Error</source>
        <translation>Ошибка филамента</translation>
    </message>
    <message>
        <source>Abnormally print.
Please check the extruder.</source>
        <translation>Сбой печати.
Проверьте экструдер.</translation>
    </message>
    <message>
        <source>Print failed:
cannot start the print.</source>
        <translation>Ошибка печати:
не удалось начать.</translation>
    </message>
    <message>
        <source>Print failed</source>
        <translation>Ошибка печати</translation>
    </message>
    <message>
        <source>Prepare to resume...</source>
        <translation>Подготовка к продолжению...</translation>
    </message>
    <message>
        <source>Pausing...
please wait...</source>
        <translation>Пауза...
подождите...</translation>
    </message>
    <message>
        <source>Cancel print job</source>
        <translation>Отмена печати</translation>
    </message>
    <message>
        <source>Are you sure to
 cancel print job?</source>
        <translation>Вы уверены, что хотите
 отменить печать?</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ДА</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>НЕТ</translation>
    </message>
    <message>
        <source>Cancelling Build...</source>
        <translation>Отмена печати...</translation>
    </message>
    <message>
        <source>Print failed:
%1</source>
        <translation>Ошибка печати:
%1</translation>
    </message>
    <message>
        <source>Build Completed</source>
        <translation>Печать завершена</translation>
    </message>
    <message>
        <source>Build completed!</source>
        <translation>Печать завершена!</translation>
    </message>
    <message>
        <source>Heating extruder...
%1 / %2℃</source>
        <translation>Нагрев сопла...
%1 / %2℃</translation>
    </message>
    <message>
        <source>Heating platform...
%1 / %2℃</source>
        <translation>Нагрев платформы...
%1 / %2℃</translation>
    </message>
</context>
<context>
    <name>Home</name>
    <message>
        <source>Homing, please wait...</source>
        <translation>Возврат в исходное, подождите...</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Homing completed</source>
        <translation>Возврат в исходное завершён</translation>
    </message>
</context>
<context>
    <name>PrintDetail</name>
    <message>
        <source>h</source>
        <translation>ч</translation>
    </message>
    <message>
        <source>min</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>M</source>
        <translation>м</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Load</source>
        <translation>Загружен</translation>
    </message>
    <message>
        <source>Unload</source>
        <translation>Не загружен</translation>
    </message>
</context>
</TS>
